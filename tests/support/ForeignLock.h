#pragma once

#include "core/SqliteManager.h"

#include <sqlite3.h>
#include <string>

/// Another program's writer's lock on the save in `folder`, for as long as this lives: the game can still read it,
/// but not write, as on a full disk or after an I/O error.
class ForeignLock {
public:
    explicit ForeignLock(const std::string& folder) {
        sqlite3_open((folder + SqliteManager::kFileName).c_str(), &handle_);
        sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() { sqlite3_close(handle_); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    sqlite3* handle_ = nullptr;
};
