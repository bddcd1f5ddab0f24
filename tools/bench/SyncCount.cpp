#include "Measures.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

// Every sync of this process passes here on its way to the system, those of the SQLite library included: a definition
// in the program comes before the C library's for every library that it loads. So the bench can count them.

namespace {

std::atomic<long> syncs = 0;

} // namespace

extern "C" [[gnu::visibility("default")]] int fsync(int descriptor) {
    ++syncs;
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" [[gnu::visibility("default")]] int fdatasync(int descriptor) {
    ++syncs;
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

namespace bench {

long syncsSoFar() {
    return syncs;
}

} // namespace bench
