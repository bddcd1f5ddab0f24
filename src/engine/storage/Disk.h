#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files on the disk, by their paths.
namespace engine {

/// Empty when the path is not a file that can be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes beside the file, waits for the disk and renames, so that a kill or a power cut leaves the old or the new
/// contents. The new contents are on the disk when it returns true. Sets `errno` on failure.
bool replaceFile(const std::string& path, std::string_view bytes);

/// Waits until a file or folder is on the disk.
bool syncToDisk(const std::string& path);

/// Keeps what is at `path` under a new name beside it, for a file that can't be read: `path` + ".unreadable", or
/// ".unreadable-2" and so on, never over a copy kept earlier. A file stays where it is too, so that it can be replaced
/// whole; anything else is moved. Returns the new path, or nothing and sets `errno` when it could not be kept.
std::optional<std::string> keepAside(const std::string& path);

} // namespace engine
