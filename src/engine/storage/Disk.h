#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files on the disk, by their paths.
namespace engine {

/// Empty when the path is not a regular file that can be read, or holds more than `limit` bytes; `failure`, if given,
/// then says why, to follow the path in a message: "is missing", "is not a file", "is larger than 65536 bytes". Never
/// waits for a writer, as it would on a named pipe.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                    std::string* failure = nullptr);

/// Writes beside the file, waits for the disk and renames, so that a kill or a power cut leaves the old or the new
/// contents. The new contents are on the disk when it returns true. Sets `errno` on failure.
bool replaceFile(const std::string& path, std::string_view bytes);

/// Waits until a file or folder is on the disk.
bool syncToDisk(const std::string& path);

/// Keeps what is at `path` under a new name beside it, for a file that can't be read: `path` + ".unreadable", or
/// ".unreadable-2" and so on, never over a copy kept earlier. A file stays where it is too, so that it can be replaced
/// whole; anything else is moved. A file that a copy already holds, as a kill before it was replaced leaves it, is not
/// kept twice. Returns the copy's path, or nothing and sets `errno` when it could not be kept.
std::optional<std::string> keepAside(const std::string& path);

/// Whether the file at `path` has another name than its own and those of the copies that `keepAside` made of it, as a
/// hard link gives it: a save there would be written into the other file too. A kill between keeping a file aside
/// and replacing it leaves the file with its copy's name as well, which is no other file.
bool hasNamesBesideItsCopies(const std::string& path);

} // namespace engine
