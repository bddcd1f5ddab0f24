/*
 * Finds and reads files by name, in archives or in the install folder. A name is first resolved to
 * a path, and that path then picks the archive or the file on disk. Lookups share the lock and can
 * run side by side, while a change of search paths or archives takes it alone.
 */
#include "engine/storage/Files.h"

#include "engine/storage/Archive.h"
#include "engine/storage/Disk.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <shared_mutex>

namespace engine {

struct Files::State {
    std::filesystem::path installPath;
    std::string writablePath;

    mutable std::shared_mutex mutex;
    std::vector<std::string> searchPaths;
    std::vector<std::unique_ptr<Archive>> archives;

    // The first match wins, so the order of the list decides which of two archives serves the same
    // path.
    const Archive* archiveWith(const std::string& path) const {
        for (const auto& archive : archives) {
            if (archive->contains(path))
                return archive.get();
        }
        return nullptr;
    }

    bool exists(const std::string& path) const {
        std::error_code ignored;
        // An error while asking the disk counts as absent.
        return archiveWith(path) || std::filesystem::is_regular_file(installPath / path, ignored);
    }

    // With the folders `a` and `b`, `x.png` is tried as `a/x.png`, `b/x.png` and then `x.png`.
    // Folder order outranks the archives: a disk file in `a` beats an archived one in `b`. Empty
    // when nothing matches.
    std::string resolve(const std::string& name) const {
        for (const std::string& folder : searchPaths) {
            if (std::string path = std::filesystem::path(folder) / name; exists(path))
                return path;
        }
        return exists(name) ? name : std::string();
    }
};

Files::Files(std::string installPath, std::string writablePath) : state_(std::make_unique<State>()) {
    state_->installPath = std::move(installPath);
    state_->writablePath = std::move(writablePath);
}

Files::~Files() = default;

const std::string& Files::writablePath() const {
    return state_->writablePath;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(state_->mutex);
    state_->searchPaths = std::move(paths);
}

void Files::addArchive(const std::string& name, const std::string& password, bool inFront) {
    // Opened before the lock is taken, so lookups go on while the archive is read and checked, and
    // a throw leaves the list as it was.
    auto archive = std::make_unique<Archive>(state_->installPath / name, password);
    const std::lock_guard lock(state_->mutex);
    state_->archives.insert(inFront ? state_->archives.begin() : state_->archives.end(), std::move(archive));
}

std::string Files::fullPath(const std::string& name) const {
    const std::shared_lock lock(state_->mutex);
    return state_->resolve(name);
}

std::optional<std::string> Files::read(const std::string& name) const {
    const std::shared_lock lock(state_->mutex);
    const std::string path = state_->resolve(name);
    if (path.empty())
        return std::nullopt;
    if (const Archive* archive = state_->archiveWith(path))
        return archive->read(path);
    return readFile(state_->installPath / path);
}

// A path that several archives hold is listed once for each.
std::vector<std::string> Files::archivedFiles() const {
    const std::shared_lock lock(state_->mutex);
    std::vector<std::string> paths;
    for (const auto& archive : state_->archives)
        std::ranges::move(archive->names(), std::back_inserter(paths));
    return paths;
}

} // namespace engine
