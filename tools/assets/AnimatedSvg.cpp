/*
 * Turns one SVG template into a run of numbered still frames. frames() reads the pattern, numbers
 * and sheets from the `<?run ...?>` line, then has svgAt() fill in a fresh copy of the source for
 * each number. Every placeholder goes through parseKeyframes() and valueAt(), and malformed input
 * throws instead of giving a partial run.
 */
#include "assets/AnimatedSvg.h"

#include "assets/Source.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

using Easing = double (*)(double);

// Each curve takes 0 to 0 and 1 to 1, so that the motion meets its keyframes exactly. Halfway,
// "in" gives 0.25, "out" 0.75 and "inout" 0.5.
Easing easingNamed(const std::string& name) {
    if (name == "linear")
        return [](double t) { return t; };
    if (name == "in")
        return [](double t) { return t * t; };
    if (name == "out")
        return [](double t) { return t * (2 - t); };
    if (name == "inout")
        return [](double t) { return t * t * (3 - 2 * t); };
    throw std::runtime_error("'" + name + "' is neither frame:value nor an easing");
}

struct Keyframe {
    double frame;
    double value;
    // Shapes the way from the previous key to this one, so the first key's easing has no effect.
    Easing approach;
};

// An easing word applies to the next pair only. "0:10 in 20:50" gives the key 0:10 and the key
// 20:50 approached with "in".
std::vector<Keyframe> parseKeyframes(std::string_view text) {
    std::vector<Keyframe> keys;
    std::string easing = "linear";
    for (const std::string& word : split(text)) {
        const Words parts = split(word, ":");
        if (parts.size() != 2) {
            easing = word;
            continue;
        }
        const Keyframe key{parseNumber(parts[0]), parseNumber(parts[1]), easingNamed(easing)};
        // Strictly rising frames let valueAt() stop at the first match and keep its divisor above
        // zero.
        if (!keys.empty() && key.frame <= keys.back().frame)
            throw std::runtime_error("the frame numbers must rise");
        keys.push_back(key);
        easing = "linear";
    }
    if (keys.empty() || easing != "linear")
        throw std::runtime_error("expected frame:value at the end");
    return keys;
}

// Needs at least one key. Frames outside the keys hold the nearest end value. With "0:10 in
// 20:50", frame 10 is halfway, "in" makes that 0.25, and the result is 20.
double valueAt(const std::vector<Keyframe>& keys, int frame) {
    const auto to = std::ranges::find_if(keys, [=](const Keyframe& key) { return key.frame >= frame; });
    if (to == keys.end())
        return keys.back().value;
    if (to == keys.begin())
        return to->value;
    const Keyframe& from = *std::prev(to);
    return std::lerp(from.value, to->value, to->approach((frame - from.frame) / (to->frame - from.frame)));
}

/// "1-3 7" stands for 1, 2, 3, 7.
std::vector<int> parseRanges(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& range : split(text)) {
        const size_t dash = range.find('-');
        const double last = parseNumber(dash == range.npos ? range : range.substr(dash + 1));
        // Without a dash, substr(0, npos) is the whole word, so the loop runs once. A range that
        // falls, such as "3-1", adds nothing.
        for (auto number = static_cast<int>(parseNumber(range.substr(0, dash))); number <= last; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

/// Puts `number` in place of the '#'s that end `pattern`, with zeros in front to fill them all.
std::string numbered(const std::string& pattern, int number) {
    const std::string stem = pattern.substr(0, pattern.find('#'));
    const std::string digits = std::to_string(number);
    // "leaf##" makes leaf07 from 7, and leaf123 from 123, since a long number is never cut.
    // Without a '#' the number is simply appended.
    const size_t places = std::max(pattern.size() - stem.size(), digits.size());
    return stem + std::string(places - digits.size(), '0') + digits;
}

/// The text between the first `open` and the `close` after it.
std::string_view between(std::string_view text, const std::string& open, const std::string& close) {
    const size_t start = text.find(open);
    const size_t end = start == text.npos ? start : text.find(close, start + open.size());
    if (end == text.npos)
        throw std::runtime_error("expected " + open + "..." + close);
    // The view points into `text`, so it is valid only as long as that text stays unchanged.
    return text.substr(start + open.size(), end - start - open.size());
}

} // namespace

AnimatedSvg::AnimatedSvg(std::string source) : source_(std::move(source)) {}

std::vector<AnimatedSvg::Frame> AnimatedSvg::frames() const {
    const std::string pattern = setting("name");
    const std::vector<int> numbers = parseRanges(setting("frames"));
    const Words sheets = split(setting("sheets"));
    if (numbers.empty() || sheets.empty())
        throw std::runtime_error("a run needs at least one frame and one sheet");

    std::vector<Frame> frames;
    // The integer division keeps each sheet's frames together: five frames on two sheets get the
    // indexes 0, 0, 0, 1, 1.
    for (size_t i = 0; i < numbers.size(); ++i)
        frames.push_back(
            {numbered(pattern, numbers[i]), sheets[i * sheets.size() / numbers.size()], svgAt(numbers[i])});
    return frames;
}

std::string AnimatedSvg::setting(const std::string& key) const {
    return std::string(between(between(source_, "<?run", "?>"), key + "=\"", "\""));
}

std::string AnimatedSvg::svgAt(int number) const {
    std::string svg = source_;
    // The search resumes where the number was put in, and a number holds no braces, so each round
    // moves on to the next placeholder.
    for (size_t start = svg.find("{{"); start != svg.npos; start = svg.find("{{", start)) {
        // Has to be a copy, because replace() below changes the text that the view points into.
        const std::string keys(between(std::string_view(svg).substr(start), "{{", "}}"));
        const std::string placeholder = "{{" + keys + "}}";
        const double value = blaming(placeholder, [&] { return valueAt(parseKeyframes(keys), number); });
        svg.replace(start, placeholder.size(), std::to_string(value));
    }
    return svg;
}

} // namespace assets
