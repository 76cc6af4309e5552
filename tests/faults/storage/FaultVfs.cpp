/*
 * Stands between SQLite and its default file layer: a file opened through the shim gets a method
 * table whose functions forward to the real file and step in on writes, syncs, locks and
 * shared-memory growth. Those first ask whether the armed plan fails this operation, and writes
 * and mappings are then checked against the space budget. The plan, the counters and the recorded
 * sizes are shared by all files under one mutex, because SQLite may call in from several threads.
 * A connection goes through the shim only if it is opened after install().
 */
#include "tests/faults/storage/FaultVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace faults {
namespace {

// The store folds its log from a thread of its own, so every count is shared.
std::mutex gMutex;
sqlite3_vfs* gBase = nullptr;
sqlite3_vfs gShim;

bool gArmed = false;
FaultPlan gPlan;
// Indexed by the value of Operation, so it needs one slot per enumerator.
int gCounts[4] = {0, 0, 0, 0};
int gFailures = 0;

int64_t gSpaceLimit = -1;
// Compared as a plain prefix of the path; an empty string therefore matches every file.
std::string gSpaceFolder;
std::map<std::string, int64_t> gFileSizes;
// Keyed by the path of the database file that maps the memory, so it needs a map of its own: in
// gFileSizes the same key already holds that file's size.
std::map<std::string, int64_t> gShmSizes;

// SQLite allocates szOsFile raw bytes and sees only a sqlite3_file, so base must stay the first
// member for the casts to hold. No constructor runs on that memory, which is why the path is a
// pointer, created in shimOpen and deleted in shimClose.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

const std::string& pathOf(sqlite3_file* file) {
    return *reinterpret_cast<ShimFile*>(file)->path;
}

// The code to fail this operation with, or SQLITE_OK.
int injected(Operation operation) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gArmed) {
        return SQLITE_OK;
    }
    // Every kind is counted while armed, not just the planned one. With failAt 3, calls 1 and 2
    // pass and call 3 fails; call 4 passes again unless the plan is persistent.
    const int seen = ++gCounts[static_cast<int>(operation)];
    if (gPlan.operation != operation || seen < gPlan.failAt || (seen > gPlan.failAt && !gPlan.persistent)) {
        return SQLITE_OK;
    }
    ++gFailures;
    return gPlan.code;
}

// The caller must hold gMutex already; it is not recursive, so locking it here would deadlock.
int64_t usedLocked() {
    int64_t total = 0;
    for (const auto* sizes : {&gFileSizes, &gShmSizes}) {
        for (const auto& [path, size] : *sizes) {
            total += path.rfind(gSpaceFolder, 0) == 0 ? size : 0;
        }
    }
    return total;
}

// False when growing `sizes[path]` to `end` bytes would pass the budget.
bool roomFor(std::map<std::string, int64_t>& sizes, const std::string& path, int64_t end) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Only growth is charged. If a file of 8192 bytes is written up to 12288, grow is 4096, and
    // with 20480 bytes used a limit of 24576 just admits it. Rewriting bytes inside the file
    // passes even when the budget is spent.
    const int64_t grow = end - sizes[path];
    return gSpaceLimit < 0 || grow <= 0 || path.rfind(gSpaceFolder, 0) != 0 ||
           usedLocked() + grow <= gSpaceLimit;
}

void grew(std::map<std::string, int64_t>& sizes, const std::string& path, int64_t end) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (end > sizes[path]) {
        sizes[path] = end;
    }
}

// The recorded size stays behind, since a closed file still takes up room on the disk.
int shimClose(sqlite3_file* file) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    const int rc = shim->real->pMethods->xClose(shim->real);
    delete shim->path;
    shim->path = nullptr;
    return rc;
}

int shimRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int shimWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Asked before the budget, so a write refused for lack of space is counted as well.
    if (const int code = injected(Operation::Write)) {
        return code;
    }
    if (!roomFor(gFileSizes, pathOf(file), offset + amount)) {
        return SQLITE_FULL;
    }
    const int rc = real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
    if (rc == SQLITE_OK) {
        grew(gFileSizes, pathOf(file), offset + amount);
    }
    return rc;
}

int shimTruncate(sqlite3_file* file, sqlite3_int64 size) {
    const int rc = real(file)->pMethods->xTruncate(real(file), size);
    if (rc == SQLITE_OK) {
        std::lock_guard<std::mutex> lock(gMutex);
        // Set outright rather than through grew(), which never lowers a size: this is how a
        // shortened file gives its room back.
        gFileSizes[pathOf(file)] = size;
    }
    return rc;
}

std::function<void()> gSyncHook;
std::atomic<int64_t> gSyncExtraMs{0};

int shimSync(sqlite3_file* file, int flags) {
    // Runs without gMutex held, so a hook that blocks here stops only its own thread while others
    // go on writing. The hook and the delay also apply to a sync that is then made to fail.
    if (gSyncHook) {
        gSyncHook();
    }
    if (const int64_t extra = gSyncExtraMs.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(extra));
    }
    if (const int code = injected(Operation::Sync)) {
        return code;
    }
    return real(file)->pMethods->xSync(real(file), flags);
}

int shimFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}

int shimLock(sqlite3_file* file, int level) {
    if (const int code = injected(Operation::Lock)) {
        return code;
    }
    return real(file)->pMethods->xLock(real(file), level);
}

int shimUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}

int shimCheckReservedLock(sqlite3_file* file, int* reserved) {
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int shimFileControl(sqlite3_file* file, int op, void* argument) {
    return real(file)->pMethods->xFileControl(real(file), op, argument);
}

int shimSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}

int shimDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int shimShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** memory) {
    // Regions count from 0: region 1 of 32768 bytes ends at 65536.
    const int64_t end = static_cast<int64_t>(region + 1) * regionSize;
    if (extend && !roomFor(gShmSizes, pathOf(file), end)) {
        return SQLITE_IOERR_SHMSIZE;
    }
    const int rc = real(file)->pMethods->xShmMap(real(file), region, regionSize, extend, memory);
    if (rc == SQLITE_OK && extend) {
        grew(gShmSizes, pathOf(file), end);
    }
    return rc;
}

int shimShmLock(sqlite3_file* file, int offset, int count, int flags) {
    // Releasing a lock comes through here too, but is neither counted nor failed.
    if (flags & SQLITE_SHM_LOCK) {
        if (const int code = injected(Operation::IndexLock)) {
            return code;
        }
    }
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}

void shimShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}

int shimShmUnmap(sqlite3_file* file, int deleteFlag) {
    if (deleteFlag) {
        std::lock_guard<std::mutex> lock(gMutex);
        gShmSizes.erase(pathOf(file));
    }
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

int shimFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, pages);
}

int shimUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return real(file)->pMethods->xUnfetch(real(file), offset, pages);
}

// Filled by position, so the order must follow sqlite3_io_methods. The leading 3 is the interface
// version, which tells SQLite that the shared-memory and fetch methods are present.
const sqlite3_io_methods gMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose on any file whose pMethods is set, even after a failed open. It stays
    // null until the very end, so shimClose never meets a half-built file.
    shim->base.pMethods = nullptr;
    shim->path = nullptr;
    // The real file lives directly behind the ShimFile, in the extra bytes that install() asks for
    // through szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(ShimFile));
    const int rc = gBase->xOpen(gBase, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        return rc;
    }
    // SQLite passes a null name for temporary files; they are all recorded under the empty path.
    shim->path = new std::string(name ? name : "");
    sqlite3_int64 size = 0;
    shim->real->pMethods->xFileSize(shim->real, &size);
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // A file that existed before counts with its present size from here on.
        gFileSizes[*shim->path] = size;
    }
    shim->base.pMethods = &gMethods;
    return SQLITE_OK;
}

int shimDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    const int rc = gBase->xDelete(gBase, name, syncDirectory);
    if (rc == SQLITE_OK) {
        std::lock_guard<std::mutex> lock(gMutex);
        gFileSizes.erase(name);
    }
    return rc;
}

}  // namespace

void FaultVfs::install() {
    std::lock_guard<std::mutex> lock(gMutex);
    // A second run would find the shim itself as the default and make it forward to itself without
    // end.
    if (gBase) {
        return;
    }
    gBase = sqlite3_vfs_find(nullptr);
    // Copying the base keeps its path limit and the functions not replaced below.
    gShim = *gBase;
    gShim.zName = "faults";
    gShim.pNext = nullptr;
    gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gBase->szOsFile;
    gShim.xOpen = shimOpen;
    gShim.xDelete = shimDelete;
    // The forwarding calls hand over gBase, not the shim, so the base layer works on its own
    // structure.
    gShim.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return gBase->xAccess(gBase, name, flags, result);
    };
    gShim.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return gBase->xFullPathname(gBase, name, size, out);
    };
    sqlite3_vfs_register(&gShim, 1);
}

void FaultVfs::arm(const FaultPlan& plan) {
    std::lock_guard<std::mutex> lock(gMutex);
    gPlan = plan;
    gArmed = true;
    gCounts[0] = gCounts[1] = gCounts[2] = gCounts[3] = 0;
    gFailures = 0;
}

void FaultVfs::disarm() {
    std::lock_guard<std::mutex> lock(gMutex);
    // The counters are left alone, so count() and failures() can still be read until the next
    // arm().
    gArmed = false;
}

int FaultVfs::count(Operation operation) {
    std::lock_guard<std::mutex> lock(gMutex);
    return gCounts[static_cast<int>(operation)];
}

int FaultVfs::failures() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gFailures;
}

void FaultVfs::limitSpace(const std::string& folder, int64_t bytes) {
    std::lock_guard<std::mutex> lock(gMutex);
    // Recorded sizes are kept, so files opened earlier count against a new limit at once. If they
    // already exceed it, only further growth is refused.
    gSpaceFolder = folder;
    gSpaceLimit = bytes;
}

int64_t FaultVfs::spaceUsed() {
    std::lock_guard<std::mutex> lock(gMutex);
    return usedLocked();
}

void FaultVfs::onSync(std::function<void()> hook) {
    gSyncHook = std::move(hook);
}

void FaultVfs::slowSyncs(std::chrono::milliseconds extra) {
    gSyncExtraMs = extra.count();
}

}  // namespace faults
