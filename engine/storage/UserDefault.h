#pragma once
// The persistent key-value store: "<writable>/savedata.sqlite", one table
// kv(key TEXT PRIMARY KEY, value) holding each value with SQLite's own type
// (INTEGER for bool and int, REAL for float and double, TEXT for string).
//
// Reads are served from memory. Writes change memory and mark the key dirty;
// flush() writes every dirty key in one transaction (WAL, synchronous=NORMAL),
// so a process killed at any moment keeps everything flushed before; a power
// cut may take the last flushes back to an earlier whole state, never
// damaging the file. A flush that fails (a lock held by another program, a
// full disk) keeps its changes for the next one and never holds the frame
// for more than a few ms.
//
// The launch waits a few seconds for a file that another program holds
// locked. A file that still cannot be read is never written over: the store
// serves defaults and reports hasUnreadSave(), and when a later flush (or
// retryRead) can read the file, its values replace everything changed in
// memory meanwhile.
// A file that can be read but not written (a read-only folder) is played from
// memory and left exactly as it is. A damaged file is set aside as
// "savedata.sqlite.broken-<epoch>"; every row that can still be read is
// carried into the fresh file (see TableSalvage.h).
//
// A typed read returns its default only for a key that was never written.
// A value held in another SQLite type than the one its setter writes (an
// integer for bool and int, a real for float and double, a text for string)
// reads as written when it converts without loss: 'true' or '1' for a bool,
// 5000 or 12.5 for a string, '7' or 7.0 for an int, '2.75' for a double.
// Only a value that cannot be read as that type at all gives the default,
// with one log line for the key.
//
// A write of the value and type a key already holds changes nothing, and a
// flush with nothing changed does not touch the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UserDefault {
public:
    // Opens the store in the current writable folder on first use.
    static UserDefault* getInstance();
    // Closes the store (unflushed writes are dropped, as a killed process would lose them).
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    // The bool a key holds; nothing when it was never written (hasKey() is
    // false) or holds a value that cannot be read as a bool (hasKey() is true).
    std::optional<bool> readBoolForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    int64_t getInteger64ForKey(const char* key, int64_t defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());
    // The same text without a copy, for reads made every tick: valid until
    // the next write, delete, flush or close of the store.
    std::string_view getStringViewForKey(const char* key, std::string_view defaultValue = {});

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setInteger64ForKey(const char* key, int64_t value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key);
    void deleteValueForKey(const char* key);

    // Writes every change since the last flush: when it returns they survive
    // a kill of the process, whatever the log's fold is doing. A flush that
    // fails keeps them for the next one. A save deleted meanwhile (or its
    // folder) is noticed here and written afresh with everything held.
    void flush();
    // Flushes, then folds the log into the file and empties it (after a fold
    // in progress): for the trip to the background and the exit, where a
    // moment's wait does not show.
    void settle();
    // True while a save file is there that could not be read yet: the values
    // served are then defaults, not the player's.
    bool hasUnreadSave() const;
    // Tries again to read such a save (writing nothing); its values then
    // replace everything changed in memory. True once it has been read. For
    // the boundary between two operations, like a flush.
    bool retryRead();

    // The stored value as `sqlite3` prints it (bools as 1/0, reals like 6.0);
    // nothing when the key was never written.
    std::optional<std::string> describeValue(const char* key);
    // How many flushes wrote something (tests count them).
    uint64_t getFlushCount() const;
    // How many flushes were asked for after a write or delete, whether it
    // changed anything, and whether it was written or failed and was kept for
    // a later one (what the game's "one flush after its writes" is checked by).
    uint64_t getFlushRequestCount() const;
    // The changes held in memory that are not in the file, and why not (a
    // failure's reason, a read-only save, a save never read): after settle(),
    // what the game could not save.
    size_t getUnsavedChangeCount() const;
    std::string getUnsavedReason() const;
    std::string getDatabasePath() const;

private:
    UserDefault() = default;
    class Impl;
    Impl* impl_ = nullptr;
};

}  // namespace engine
