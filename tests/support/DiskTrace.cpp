/*
 * Records the steps by which the game changes its disk, and can copy the data folder, run an
 * action or refuse writes at a chosen one. Steps arrive by two routes: the engine calls sync and
 * rename on the trace, and SQLite goes through a VFS that wraps the system's own. Both report to
 * before ahead of the real operation, so copies and actions meet the disk as it was until then.
 * The VFS finds the trace through one shared pointer, so only a single trace can live at a time.
 */
#include "support/DiskTrace.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The VFS stays registered after a trace has gone, so its callbacks must find null here and not a
// dead object.
std::atomic<const DiskTrace*> watching = nullptr;

void note(const char* step, const char* path) {
    // The pointer is read once, so the check and the call use the same trace. SQLite opens
    // temporary files without a name; those have a null path and go unrecorded.
    if (const DiskTrace* trace = watching; trace && path)
        trace->before(step, path);
}

/// SQLite's code for the refusal of a write, or `SQLITE_OK` while writes go through.
int databaseRefusal() {
    const DiskTrace* trace = watching;
    const int error = trace ? trace->refusal() : 0;
    return error == 0 ? SQLITE_OK : error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

/// The file of the wrapped VFS lives just behind ours.
struct TracedFile {
    // Must stay the first member: SQLite knows the file only by a pointer to this base, and traced
    // casts that pointer back.
    sqlite3_file base;
    const char* path;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

TracedFile& traced(sqlite3_file* file) {
    return *reinterpret_cast<TracedFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return traced(file).real();
}

/// Every call goes on to the wrapped file; only a sync is seen first, and a write or a sync may be refused.
const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return real(file)->pMethods->xRead(real(file), bytes, count, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
            if (const int refusal = databaseRefusal(); refusal != SQLITE_OK)
                return refusal;
            return real(file)->pMethods->xWrite(real(file), bytes, count, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return real(file)->pMethods->xTruncate(real(file), size); },
    .xSync =
        [](sqlite3_file* file, int flags) {
            // Noted before the refusal is looked at, so a refused sync is among the steps as well.
            note("sync", traced(file).path);
            // A full disk keeps its own code, while another refusal is reported as a failed sync
            // and not as a failed write.
            if (const int refusal = databaseRefusal(); refusal != SQLITE_OK)
                return refusal == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
            return real(file)->pMethods->xSync(real(file), flags);
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return real(file)->pMethods->xLock(real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return real(file)->pMethods->xCheckReservedLock(real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return real(file)->pMethods->xFileControl(real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return real(file)->pMethods->xShmLock(real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return real(file)->pMethods->xShmUnmap(real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** pages) { return real(file)->pMethods->xFetch(real(file), offset, count, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* pages) { return real(file)->pMethods->xUnfetch(real(file), offset, pages); },
};

sqlite3_vfs* wrapped() {
    // Has to be looked up before our VFS becomes the default. A later search would return ours,
    // and its calls would go round in circles.
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

/// Made the default once, before the game opens its database; it sees nothing while no trace is watching.
void installVfs() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Starts as a copy, so that limits such as the longest path match the system's. It is
        // static because SQLite keeps the pointer.
        static sqlite3_vfs vfs = *wrapped();
        vfs.zName = "traced";
        // SQLite allocates this many bytes for a file, so it must hold our header and the system's
        // file behind it.
        vfs.szOsFile = static_cast<int>(sizeof(TracedFile)) + wrapped()->szOsFile;
        vfs.pAppData = nullptr;
        vfs.pNext = nullptr;
        vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            TracedFile& ours = traced(file);
            // Only the pointer is kept; SQLite keeps the name valid until the file is closed.
            ours.path = name;
            const int result = wrapped()->xOpen(wrapped(), name, ours.real(), flags, outFlags);
            // SQLite calls xClose whenever the methods are set, even after a failed open.
            // Following the real file means that it is closed exactly when it needs to be.
            ours.base.pMethods = ours.real()->pMethods ? &kMethods : nullptr;
            return result;
        };
        vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
            note("unlink", name);
            return wrapped()->xDelete(wrapped(), name, syncFolder);
        };
        vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            return wrapped()->xAccess(wrapped(), name, flags, result);
        };
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return wrapped()->xFullPathname(wrapped(), name, size, out);
        };
        vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return wrapped()->xDlOpen(wrapped(), name); };
        vfs.xDlError = [](sqlite3_vfs*, int size, char* out) { wrapped()->xDlError(wrapped(), size, out); };
        vfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
            return wrapped()->xDlSym(wrapped(), library, symbol);
        };
        vfs.xDlClose = [](sqlite3_vfs*, void* library) { wrapped()->xDlClose(wrapped(), library); };
        vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) {
            return wrapped()->xRandomness(wrapped(), size, out);
        };
        vfs.xSleep = [](sqlite3_vfs*, int micros) { return wrapped()->xSleep(wrapped(), micros); };
        vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return wrapped()->xCurrentTime(wrapped(), now); };
        vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return wrapped()->xGetLastError(wrapped(), size, out);
        };
        vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
            return wrapped()->xCurrentTimeInt64(wrapped(), now);
        };
        vfs.xSetSystemCall = nullptr;
        vfs.xGetSystemCall = nullptr;
        vfs.xNextSystemCall = nullptr;
        // The 1 makes it the default for databases opened from now on; connections already open
        // keep their VFS. After a throw the once flag stays unset, so the next trace tries again.
        if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK)
            throw std::runtime_error("can't register the traced VFS");
    });
}

} // namespace

DiskTrace::DiskTrace(std::string dataDir) : dataDir_(std::move(dataDir)) {
    installVfs();
    if (watching.exchange(this))
        throw std::logic_error("a disk is traced twice");
    engine::setDiskSteps(this);
}

DiskTrace::~DiskTrace() {
    // The engine lets go of the trace first, then the VFS, which from here on just passes calls
    // through.
    engine::setDiskSteps(nullptr);
    watching = nullptr;
}

void DiskTrace::copyBefore(std::size_t index, std::string disk) {
    // The index counts from the steps recorded so far: after 5 steps, 0 copies before the sixth
    // and 2 before the eighth.
    copyAt_ = steps_.size() + index;
    disk_ = std::move(disk);
    copied_ = false;
}

void DiskTrace::beforeNext(std::string step, std::function<void()> action) {
    // The step reads like a recorded one, the operation and then the file name or \"the folder\".
    // An empty step fits whatever comes next.
    actions_.emplace_back(std::move(step), std::move(action));
}

int DiskTrace::sync(int descriptor, const std::string& path) const {
    before("sync", path);
    if (refusal_ != 0) {
        // Fails as the system call would, with -1 and errno set, and leaves the file untouched.
        errno = refusal_;
        return -1;
    }
    return DiskSteps::sync(descriptor, path);
}

int DiskTrace::rename(const std::string& from, const std::string& to) const {
    // The step bears the name of the file being renamed, not the name it gets.
    before("rename", from);
    if (refusal_ != 0) {
        errno = refusal_;
        return -1;
    }
    return DiskSteps::rename(from, to);
}

void DiskTrace::before(const std::string& step, const std::string& path) const {
    // Compared before this step is added, so the copy shows the disk with exactly copyAt_ steps
    // behind it. The old copy is removed first, or files deleted since would live on in it.
    if (steps_.size() == copyAt_) {
        fs::remove_all(disk_);
        fs::copy(dataDir_, disk_, fs::copy_options::recursive);
        copied_ = true;
    }
    std::error_code ignored;
    // The error code keeps a path that doesn't exist from throwing; it then counts as a file.
    const std::string name = fs::is_directory(path, ignored) ? "the folder" : fs::path(path).filename().string();
    // An action may ask for another.
    std::vector<std::function<void()>> due;
    // Due actions are moved out before they run, because one that calls beforeNext would change
    // the list in the middle of this pass. Each runs once, and an action added meanwhile waits for
    // a later step.
    std::erase_if(actions_, [&](auto& action) {
        const bool now = action.first.empty() || action.first == step + " " + name;
        if (now)
            due.push_back(std::move(action.second));
        return now;
    });
    for (const std::function<void()>& action : due)
        action();
    // Added last, so a running action doesn't find the current step among those recorded.
    steps_.push_back(step + " " + name);
}
