#pragma once
// A shim over SQLite's default file layer that makes the Nth write, sync,
// file lock or log-index lock fail with a chosen code (once, or from then
// on), that can play a
// small disk: files written through it may not grow past a byte budget
// (SQLITE_FULL, and SQLITE_IOERR_SHMSIZE for the log's shared memory, as the
// default layer reports a full disk), and a slow one, whose every sync takes
// a while. Installed as the default, so the store uses it without knowing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace faults {

// Lock: a lock on a file (the save's); IndexLock: a lock of the log's shared
// index, which every transaction takes as well.
enum class Operation { Write, Sync, Lock, IndexLock };

struct FaultPlan {
    Operation operation = Operation::Write;
    // 1 for the first operation of that kind after arming.
    int failAt = 1;
    int code = 0;
    // Every later operation of the kind fails too, until disarmed.
    bool persistent = false;
};

class FaultVfs {
public:
    // Registers the shim as SQLite's default file layer (once per process).
    static void install();

    static void arm(const FaultPlan& plan);
    static void disarm();
    // Operations of that kind seen since the last arm() (counted while armed).
    static int count(Operation operation);
    static int failures();

    // Files in `folder` may hold `bytes` in all (as far as they were opened
    // through the shim); -1 for no limit.
    static void limitSpace(const std::string& folder, int64_t bytes);
    // The bytes those files hold now.
    static int64_t spaceUsed();

    // Called before every sync, on whatever thread syncs (null for none): a
    // test may hold a sync there, e.g. the store's log fold on its worker.
    static void onSync(std::function<void()> hook);
    // Every sync takes this much longer (0 for the disk's own pace).
    static void slowSyncs(std::chrono::milliseconds extra);
};

}  // namespace faults
