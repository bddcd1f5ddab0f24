#include "engine/storage/Disk.h"

#include "engine/storage/DiskSteps.h"
#include "engine/system/Owned.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using File = Owned<std::FILE, std::fclose>;

constexpr const char* kAsideSuffix = ".unreadable";

bool isPresent(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// Where linking isn't allowed: a copy of the bytes, made only under a name that is free.
bool copyUnder(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = readFile(from);
    const int descriptor = bytes ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600) : -1;
    if (descriptor < 0)
        return false;
    const File file(fdopen(descriptor, "wb"));
    return file && std::fwrite(bytes->data(), 1, bytes->size(), file.get()) == bytes->size() &&
           std::fflush(file.get()) == 0 && diskSteps().sync(descriptor, to) == 0;
}

/// Whether two files hold the same bytes, read a block at a time.
bool sameBytes(const std::string& one, const std::string& other) {
    const File first(std::fopen(one.c_str(), "rbe")), second(std::fopen(other.c_str(), "rbe"));
    if (!first || !second)
        return false;
    std::array<char, 16384> mine, theirs;
    for (;;) {
        const std::size_t count = std::fread(mine.data(), 1, mine.size(), first.get());
        if (std::fread(theirs.data(), 1, theirs.size(), second.get()) != count ||
            !std::equal(mine.begin(), mine.begin() + count, theirs.begin()))
            return false;
        if (count < mine.size())
            return !std::ferror(first.get()) && !std::ferror(second.get());
    }
}

/// Whether `kept` already holds the file `path`, whose status is `status`: as a link to it, or as a copy.
bool holds(const std::string& kept, const std::string& path, const struct stat& status) {
    struct stat keptStatus {};
    if (lstat(kept.c_str(), &keptStatus) != 0 || !S_ISREG(keptStatus.st_mode))
        return false;
    if (keptStatus.st_dev == status.st_dev && keptStatus.st_ino == status.st_ino)
        return true;
    return keptStatus.st_size == status.st_size && sameBytes(kept, path);
}

} // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit, std::string* failure) {
    const auto fail = [failure](std::string why) -> std::optional<std::string> {
        if (failure)
            *failure = std::move(why);
        return std::nullopt;
    };
    // Opened without waiting, so that a named pipe can be turned down, as anything else but a file is.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return fail(errno == ENOENT ? "is missing" : std::string("can't be read: ") + std::strerror(errno));
    const File file(fdopen(descriptor, "rb"));
    if (!file) {
        close(descriptor);
        return fail(std::string("can't be read: ") + std::strerror(errno));
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return fail("is not a file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return fail("is larger than " + std::to_string(limit) + " bytes");

    std::string bytes;
    bytes.reserve(status.st_size);
    std::array<char, 16384> block;
    // It may grow while it is read.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        if (count > limit - bytes.size())
            return fail("is larger than " + std::to_string(limit) + " bytes");
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get()))
        return fail(std::string("can't be read: ") + std::strerror(errno));
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    // Whatever holds the draft's name is left from a write that was cut short: a file, or something else put there.
    // It goes, and the draft is made anew, so that no link is written through and no pipe is waited on. A folder
    // stays, and the write fails.
    if (unlink(draft.c_str()) != 0 && errno != ENOENT && errno != EISDIR)
        return false;
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (descriptor >= 0 && !file)
        close(descriptor);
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

std::optional<std::string> keepAside(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    const bool isFile = S_ISREG(status.st_mode);
    for (int number = 1;; ++number) {
        const std::string aside = path + kAsideSuffix + (number == 1 ? "" : "-" + std::to_string(number));
        // As a kill before the file was replaced leaves it.
        if (isFile && holds(aside, path, status))
            return syncToDisk(std::filesystem::path(path).parent_path().string()) ? std::optional(aside) : std::nullopt;
        if (isPresent(aside))
            continue;
        // A link is made at once and whole, and only where the name is free.
        const bool kept = isFile ? link(path.c_str(), aside.c_str()) == 0 || (errno != EEXIST && copyUnder(path, aside))
                                 : diskSteps().rename(path, aside) == 0;
        if (kept && syncToDisk(std::filesystem::path(path).parent_path().string()))
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
}

bool hasNamesBesideItsCopies(const std::string& path) {
    namespace fs = std::filesystem;
    struct stat file {};
    if (lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_nlink <= 1)
        return false;
    const std::string copyStem = fs::path(path).filename().string() + kAsideSuffix;
    nlink_t ownNames = 1;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path(), failed)) {
        struct stat other {};
        if (entry.path().filename().string().starts_with(copyStem) && lstat(entry.path().c_str(), &other) == 0 &&
            other.st_dev == file.st_dev && other.st_ino == file.st_ino)
            ++ownNames;
    }
    return failed || file.st_nlink > ownNames;
}

} // namespace engine
