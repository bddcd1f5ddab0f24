/*
 * Builds one language's texts from the sections of a source file. Each section has its own parser,
 * which fetches its lines through `linesOf` and reports a mistake through the file, so that the
 * error names the line. The help section is turned into JSON and stored as one more label.
 */
#include "puzzles/Texts.h"

#include "puzzles/Catalogue.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>

namespace puzzles {
namespace {

using Line = SourceFile::Line;

// The label number that holds the help JSON. `parseLabels` refuses it in the labels section,
// because `Texts::parse` fills it in.
constexpr int kHelpLabel = 62;

// Never returns an empty list, which `helpAsJson` relies on when it takes the last line. The
// result refers into `file` and must not outlive it.
const std::vector<Line>& linesOf(const SourceFile& file, const std::string& heading) {
    for (const auto& section : file.sections())
        if (section.heading.text == heading && !section.lines.empty())
            return section.lines;
    file.failAtEnd("[" + heading + "] is missing or empty");
}

/// The two sides of the line's first `separator`.
std::pair<std::string, std::string> split(const SourceFile& file, const Line& line, char separator) {
    // The line is already trimmed, so a separator that is neither its first nor its last character
    // leaves text on both sides. Only the first one splits: 3=a=b gives 3 and a=b.
    const auto at = line.text.find(separator);
    if (at == std::string::npos || at == 0 || at + 1 == line.text.size())
        file.fail(line, std::string("expected a key, '") + separator + "' and a text");
    return {trimmed(line.text.substr(0, at)), trimmed(line.text.substr(at + 1))};
}

std::map<int, std::string> parseLabels(const SourceFile& file) {
    std::map<int, std::string> labels;
    for (const auto& line : linesOf(file, "labels")) {
        const auto [key, text] = split(file, line, '=');
        int number = 0;
        const char* end = key.data() + key.size();
        // Parsing stops at the first character that is no digit, so 12a ends before the a and is
        // refused.
        if (std::from_chars(key.data(), end, number).ptr != end)
            file.fail(line, key + " is not a label's number");
        if (number == kHelpLabel || !labels.emplace(number, text).second)
            file.fail(line, "label " + key + " is already taken");
    }
    return labels;
}

std::vector<std::string> parsePackTitles(const SourceFile& file) {
    std::vector<std::string> titles(kPacks.size());
    for (const auto& line : linesOf(file, "packs")) {
        const auto [key, title] = split(file, line, '=');
        const auto pack = std::ranges::find(kPacks, key, &PackPlan::key);
        if (pack == kPacks.end())
            file.fail(line, "there is no pack " + key);
        titles[pack - kPacks.begin()] = title;
    }
    // `split` never returns an empty title, so an empty entry here means that no line named this
    // pack.
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (titles[i].empty())
            file.failAtEnd("pack " + std::string(kPacks[i].key) + " has no title");
    return titles;
}

/// Turns the "T:", "Q:" and "A:" lines into [{"T": title, "L": [{"Q": question, "A": answer}, ...]}, ...].
std::string helpAsJson(const SourceFile& file) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer json(buffer);
    const auto& lines = linesOf(file, "help");
    auto line = lines.begin();

    // Writes the current line as a member named `key` and moves on to the next. When the lines
    // have run out, the error points at the last one.
    const auto copyMember = [&](const char* key) {
        const std::string problem = std::string("expected a line that starts with ") + key + ":";
        if (line == lines.end())
            file.fail(lines.back(), problem);
        const auto [kind, text] = split(file, *line, ':');
        if (kind != key)
            file.fail(*line, problem);
        json.Key(key);
        json.String(text.c_str());
        ++line;
    };

    json.StartArray();
    while (line != lines.end()) {
        json.StartObject();
        copyMember("T");
        json.Key("L");
        json.StartArray();
        // The body runs before the test, so a title needs at least one question with its answer.
        // The lines T: a, Q: b, A: c give [{"T":"a","L":[{"Q":"b","A":"c"}]}].
        do {
            json.StartObject();
            copyMember("Q");
            copyMember("A");
            json.EndObject();
        } while (line != lines.end() && !line->text.starts_with('T'));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    return buffer.GetString();
}

} // namespace

Texts Texts::parse(const SourceFile& file) {
    Texts texts;
    texts.labels = parseLabels(file);
    // Must follow `parseLabels`, whose result replaces the whole map.
    texts.labels[kHelpLabel] = helpAsJson(file);
    texts.packTitles = parsePackTitles(file);
    for (const auto& line : linesOf(file, "praise"))
        texts.praise.push_back(line.text);
    return texts;
}

} // namespace puzzles
