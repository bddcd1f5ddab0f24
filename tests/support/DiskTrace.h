#pragma once

#include "engine/storage/DiskSteps.h"

#include <atomic>
#include <cerrno>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Sees each step by which a save reaches the disk: the syncs and renames of the game's own files, and the syncs and
/// unlinks of the database, through a SQLite VFS that wraps the default one. It can also take a copy of the data
/// folder just before one of them, which is what the disk holds when the game is killed at that instant.
/// It can make every save fail, as on a full disk. One at a time; it watches from its making to its end.
class DiskTrace : public engine::DiskSteps {
public:
    explicit DiskTrace(std::string dataDir);
    ~DiskTrace() override;
    DiskTrace(const DiskTrace&) = delete;
    DiskTrace& operator=(const DiskTrace&) = delete;

    /// The steps seen so far, in their order: "sync settings.json.new", "unlink words.db-journal", ...
    const std::vector<std::string>& steps() const { return steps_; }
    /// Before step `index` (0 for the first seen from now on), the data folder is copied to `disk`, replacing what
    /// was there.
    void copyBefore(std::size_t index, std::string disk);
    /// Whether that copy has been taken.
    bool hasCopied() const { return copied_; }
    /// Runs `action` once, just before the next step so named ("sync words.db", ...; "" for any), before that step
    /// is taken or refused.
    void beforeNext(std::string step, std::function<void()> action);

    /// From now on each save fails with `error` until `allowWrites`: the game's own files at their sync and rename,
    /// the database at each write and sync, as `SQLITE_FULL` for `ENOSPC` and as an I/O error for any other.
    void refuseWrites(int error = ENOSPC) { refusal_ = error; }
    void allowWrites() { refusal_ = 0; }
    /// The `errno` of the refusal, 0 while writes go through.
    int refusal() const { return refusal_; }

    int sync(int descriptor, const std::string& path) const override;
    int rename(const std::string& from, const std::string& to) const override;

    /// Called by the VFS too.
    void before(const std::string& step, const std::string& path) const;

private:
    std::string dataDir_;
    mutable std::vector<std::string> steps_;
    std::size_t copyAt_ = static_cast<std::size_t>(-1);
    std::string disk_;
    mutable bool copied_ = false;
    mutable std::vector<std::pair<std::string, std::function<void()>>> actions_;
    std::atomic<int> refusal_ = 0;
};
