/*
 * Splits a text file into headed sections, keeping each line's number so that later parsers can
 * report mistakes through `fail` with the file's name and the place.
 */
#include "puzzles/SourceFile.h"

#include <fstream>
#include <sstream>

namespace puzzles {

SourceFile::SourceFile(std::string name, const std::string& content) : name(std::move(name)) {
    std::istringstream stream(content);
    for (std::string text; std::getline(stream, text);) {
        // Counted before blank lines and comments are skipped, so the numbers match the file as an
        // editor shows it.
        const Line line{++lineCount, trimmed(text)};
        if (line.text.empty() || line.text.starts_with('#'))
            continue;
        if (line.text.starts_with('[')) {
            // A heading needs at least one character between its brackets: [] has size 2 and
            // fails, [a] passes.
            if (line.text.size() < 3 || !line.text.ends_with(']'))
                fail(line, "a heading is a name in brackets");
            parsed.push_back({{line.number, line.text.substr(1, line.text.size() - 2)}, {}});
        } else if (parsed.empty()) {
            fail(line, "a heading in brackets must come first");
        } else {
            parsed.back().lines.push_back(line);
        }
    }
}

SourceFile SourceFile::read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw ContentError(path.string() + ": cannot be read");
    std::ostringstream content;
    content << file.rdbuf();
    return {path.string(), content.str()};
}

void SourceFile::fail(const Line& line, const std::string& problem) const {
    throw ContentError(name + ":" + std::to_string(line.number) + ": " + problem);
}

void SourceFile::failAtEnd(const std::string& problem) const {
    fail({lineCount, {}}, problem);
}

// Stripping the carriage return as well makes files with Windows line ends read the same. Text of
// nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

} // namespace puzzles
