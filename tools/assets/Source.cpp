/*
 * Reads the asset files and cuts them into words and numbers, with errors that tell where the
 * fault lies. forEachLine joins the pieces: it loads the file, splits each line, drops comments
 * and hands over the words under blaming. Callers can thus throw a bare message and have the file
 * and line put before it.
 */
#include "assets/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace assets {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder))
        return files;
    // Only the file's own name is tested for a leading dot, so files inside a hidden folder are
    // still listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // The file system gives entries in no fixed order.
    std::ranges::sort(files);
    return files;
}

Words split(std::string_view text, std::string_view separators) {
    Words words;
    // For the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

double parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops quietly at the first odd character, so "12px" is caught by `stop`. It also
    // accepts "inf" and "nan", hence the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

void forEachLine(const Path& file, const std::function<void(const Words&)>& read) {
    std::istringstream lines(readFile(file));
    std::string line;
    // Blank and comment lines are counted too, so that the number matches the one in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        Words words = split(line);
        // Only a '#' at the start of a word counts, which leaves a pitch such as "F#5" whole.
        words.erase(std::ranges::find_if(words, [](const auto& word) { return word.starts_with('#'); }), words.end());
        if (!words.empty())
            blaming(file.string() + ":" + std::to_string(number), [&] { read(words); });
    }
}

} // namespace assets
