#pragma once

#include "core/SqliteManager.h"

#include <sqlite3.h>
#include <string>

/// Another program's lock on the save in `folder`, for as long as this lives. A writer's lock lets the game still read
/// it, but not write, as on a full disk or after an I/O error; an exclusive one keeps it from reading too.
class ForeignLock {
public:
    enum class Kind { Writer, Exclusive };

    explicit ForeignLock(const std::string& folder, Kind kind = Kind::Writer) {
        sqlite3_open((folder + SqliteManager::kFileName).c_str(), &handle_);
        sqlite3_exec(handle_, kind == Kind::Writer ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() { sqlite3_close(handle_); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    sqlite3* handle_ = nullptr;
};
