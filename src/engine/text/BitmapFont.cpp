/*
 * Reads a bitmap font from its text description and answers glyph lookups from the result. The
 * parsing is shared by the loader and the two checks, which work on the text alone. The loader
 * goes on to open the picture, which it looks for in the folder of the description.
 */
#include "engine/text/BitmapFont.h"

#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "engine/text/Utf8.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// The value in a line of `key=value` fields, without its quotes.
std::string_view field(std::string_view line, const std::string& key) {
    // The space before the key keeps it from matching the tail of a longer one, as `id=` would in
    // `grid=`.
    const std::string start = ' ' + key + '=';
    const std::size_t at = line.find(start);
    if (at == std::string_view::npos)
        return {};
    line.remove_prefix(at + start.size());
    // A quoted value may hold spaces, as a file name can; a bare one ends at the next space or
    // with the line.
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

float number(std::string_view line, const std::string& key) {
    const std::string_view digits = field(line, key);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return static_cast<float>(value);
}

} // namespace

std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& text, std::string& pageFile) {
    int statedCount = 0;
    return parse(text, pageFile, statedCount);
}

// Expects `pageFile` to come in empty, as it is tested at the end. `statedCount` keeps its value
// when no line states one.
std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& text, std::string& pageFile, int& statedCount) {
    auto font = std::make_unique<BitmapFont>();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("chars "))
            statedCount = static_cast<int>(number(line, "count"));
        else if (line.starts_with("common "))
            font->lineHeight_ = number(line, "lineHeight");
        else if (line.starts_with("page "))
            pageFile = field(line, "file");
        else if (line.starts_with("char ") && number(line, "id") >= 0)
            font->glyphs_[static_cast<char32_t>(number(line, "id"))] = {
                {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                {number(line, "xoffset"), number(line, "yoffset")},
                number(line, "xadvance")};
    }
    return pageFile.empty() || font->glyphs_.empty() ? nullptr : std::move(font);
}

bool BitmapFont::isBitmapFont(const std::string& text) {
    std::string pageFile;
    return parse(text, pageFile) != nullptr;
}

std::string BitmapFont::faultFor(const std::string& text, std::u32string_view needed) {
    std::string pageFile;
    int statedCount = 0;
    const std::unique_ptr<BitmapFont> font = parse(text, pageFile, statedCount);
    if (!font)
        return "not a bitmap font";
    // A repeated id overwrites its glyph, so it counts once here. A text that states no count
    // leaves 0, which passes.
    if (const auto held = static_cast<int>(font->glyphs_.size()); held < statedCount)
        return "a bitmap font that holds " + std::to_string(held) + " of the " + std::to_string(statedCount) +
               " characters that it says";
    // Looks in the map itself, since glyph() would hide a gap behind the replacement mark.
    for (const char32_t code : needed)
        if (!font->glyphs_.contains(code))
            return "a bitmap font that lacks the character " + encodeUtf8(code) + ", which the game shows";
    return {};
}

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& file) {
    const std::optional<std::string> text = files().read(file);
    std::string pageFile;
    std::unique_ptr<BitmapFont> font = text ? parse(*text, pageFile) : nullptr;
    if (!font) {
        logBrokenAsset(file, text ? "not a bitmap font" : "no such file");
        return nullptr;
    }
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which leaves the folder
    // empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    font->page_ = imageFile(folder + pageFile);
    return font->page_ ? std::move(font) : nullptr;
}

BitmapFont::Glyph BitmapFont::glyph(char32_t code) const {
    for (const char32_t candidate : {code, kReplacementMark})
        if (const auto found = glyphs_.find(candidate); found != glyphs_.end())
            return found->second;
    return {};
}

} // namespace engine
