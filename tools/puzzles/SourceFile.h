#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace puzzles {

/// A mistake in a word list or text file. Its message reads "file:line: what is wrong".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A hand-written file of "[section]" headings and the lines under them, without blank lines and "#" comments.
class SourceFile {
public:
    struct Line {
        int number;
        std::string text;
    };

    struct Section {
        Line heading;
        std::vector<Line> lines;
    };

    SourceFile(std::string name, const std::string& content);
    static SourceFile read(const std::filesystem::path& path);

    const std::vector<Section>& sections() const { return parsed; }

    [[noreturn]] void fail(const Line& line, const std::string& problem) const;
    /// For something that the file lacks: the error points at its last line.
    [[noreturn]] void failAtEnd(const std::string& problem) const;

private:
    std::string name;
    std::vector<Section> parsed;
    int lineCount = 0;
};

std::string trimmed(std::string_view text);

} // namespace puzzles
