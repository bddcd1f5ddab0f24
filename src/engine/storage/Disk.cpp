#include "engine/storage/Disk.h"

#include "engine/storage/DiskSteps.h"
#include "engine/system/Owned.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace engine {
namespace {

using File = Owned<std::FILE, std::fclose>;

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    if (struct stat status{}; fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(status.st_size);
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    File file(std::fopen(draft.c_str(), "wbe"));
    // The draft's bytes must be on the disk before the rename: after a power cut a renamed file whose bytes were
    // not yet written may be empty. The folder's sync then makes the rename itself last.
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && diskSteps().sync(fileno(file.get()), draft) == 0 &&
                         std::fclose(file.release()) == 0 && diskSteps().rename(draft, path) == 0;
    return written && syncToDisk(std::filesystem::path(path).parent_path().string());
}

bool syncToDisk(const std::string& path) {
    const std::string folder = path.empty() ? "." : path;
    const File file{std::fopen(folder.c_str(), "re")};
    return file && diskSteps().sync(fileno(file.get()), folder) == 0;
}

} // namespace engine
