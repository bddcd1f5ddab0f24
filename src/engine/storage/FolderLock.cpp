#include "engine/storage/FolderLock.h"

#include "engine/system/FatalError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    // On the folder itself, so that no file of its own is left in it. Not handed on to a program that the app starts,
    // which could outlive it. A folder that can't be opened, or a disk without locks, is left to the checks of the
    // saves themselves, which name what is wrong with it.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return;
    ::close(descriptor_);
    descriptor_ = -1;
    throw FatalError("another copy of the game, or another program, holds " + folder);
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace engine
