#pragma once

// Reading the files under assets/, and saying which of them is at fault.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

/// Runs `work`, and puts the name of `source` before the message of any error that it throws.
template <typename Work>
auto blaming(const std::string& source, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
}

std::string readFile(const Path& file);

/// The files under `folder` that have `extension` (any, if that is empty), sorted. A missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

/// The pieces of `text` between any of the `separators`, without the empty ones.
Words split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless all of `text` is a finite number.
double parseNumber(std::string_view text);

/// Calls `read` with the words of each line of `file` that has any, and blames that line for what it throws.
/// A word that starts with '#' opens a comment.
void forEachLine(const Path& file, const std::function<void(const Words&)>& read);

} // namespace assets
