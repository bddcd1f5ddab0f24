#pragma once

#include <string>

namespace engine {

/// Holds a data folder for one copy of the app at a time, for as long as it lives. Each copy writes its saves whole
/// from its own memory, so a second one on the same folder would undo the first one's changes. The system lets go of
/// the lock when the process ends, however it ends, so that nothing is left behind that could keep the next launch
/// out.
class FolderLock {
public:
    /// Throws `FatalError` when another copy, or any other program, holds the folder.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace engine
