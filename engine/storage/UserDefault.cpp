#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueDatabase.h"
#include "engine/storage/StoredValue.h"
#include "engine/storage/StoredValueConversion.h"

namespace engine {
namespace {

UserDefault* gInstance = nullptr;

const char* const DATABASE_NAME = "savedata.sqlite";
// The launch waits this long for a file another program holds locked.
constexpr int LAUNCH_LOCK_WAIT_MS = 3000;

// A float keeps its shortest decimal form (0.1f is stored as 0.1, not
// 0.100000001490116), which reads back as the same float.
double widenFloat(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = static_cast<double>(value);
    if (written.ec == std::errc()) {
        std::from_chars(buffer, written.ptr, wide);
    }
    return wide;
}

int clampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A double beyond the float range would be undefined as a float.
float narrowToFloat(double value) {
    return std::isfinite(value) ? static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX))
                                : static_cast<float>(value);
}

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Entry {
    explicit Entry(StoredValue stored, bool isPresent = true)
        : value(std::move(stored)), present(isPresent) {}

    StoredValue value;
    // False for a key deleted in memory and not yet deleted from the file
    // (and for a new one until its first write).
    bool present = true;
    bool dirty = false;
    // A read that could not convert the value held has been logged.
    bool typeReported = false;
    // The text a string read of a number gives, kept for the view it returns.
    std::string shownText;
};

// The kind of a value and its start, for a log line: `a text ("junk")`.
std::string describeForLog(const StoredValue& value) {
    const char* const kind = StoredValue::kindName(value.getKind());
    if (value.getKind() == StoredValue::Kind::Blob) {
        return std::string(kind) + " of " + std::to_string(value.text().size()) + " bytes";
    }
    constexpr size_t SHOWN = 32;
    std::string shown = value.describe();
    if (shown.size() > SHOWN) {
        shown.resize(SHOWN);
        shown += "...";
    }
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return std::string(kind) + " (\"" + shown + "\")";
}

std::optional<int64_t> integerOf(const Entry& entry) {
    return readAsInteger(entry.value);
}

using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using Slot = Entries::value_type;

}  // namespace

class UserDefault::Impl {
public:
    Impl(std::string writableFolder, std::string databasePath)
        : folder(std::move(writableFolder)), path(std::move(databasePath)) {}

    void openAtLaunch() {
        const KeyValueDatabase::OpenResult result = openDatabase(LAUNCH_LOCK_WAIT_MS);
        const char* const file = path.c_str();
        const char* const why = result.error.c_str();
        switch (result.outcome) {
            case KeyValueDatabase::Outcome::Opened:
            case KeyValueDatabase::Outcome::ReadOnly:
                break;
            case KeyValueDatabase::Outcome::NotWritable:
                logError(
                    "saved state '%s' was read but cannot be written (%s); changes stay in memory and are "
                    "written when it can be",
                    file, why);
                break;
            case KeyValueDatabase::Outcome::Unreadable:
                logError(
                    "saved state '%s' cannot be read (%s); nothing is written to it until it can be read, "
                    "and the game runs on defaults until then",
                    file, why);
                break;
            case KeyValueDatabase::Outcome::NoFile:
                logError("saved state '%s' cannot be opened (%s); changes stay in memory until it can", file,
                         why);
                break;
        }
    }

    KeyValueDatabase::OpenResult openDatabase(int lockWaitMs) {
        KeyValueDatabase::OpenResult result = database.open(path, lockWaitMs);
        switch (result.outcome) {
            case KeyValueDatabase::Outcome::Opened:
            case KeyValueDatabase::Outcome::NotWritable:
                takeRows(result.rows);
                break;
            case KeyValueDatabase::Outcome::ReadOnly:
                takeRows(result.rows);
                readOnly = true;
                logError(
                    "saved state '%s' is read-only (%s); the game is played from it and changes stay in "
                    "memory for this session",
                    path.c_str(), result.error.c_str());
                break;
            case KeyValueDatabase::Outcome::Unreadable:
                if (!readDone) {
                    saveUnread = true;
                }
                break;
            case KeyValueDatabase::Outcome::NoFile:
                break;
        }
        return result;
    }

    // The first read takes the file as it is: changes made in memory before
    // it were made on defaults, not on the player's state. Later reads (the
    // file reopened after a failure) are brought up to what memory holds.
    void takeRows(std::vector<KeyValueDatabase::Row>& rows) {
        if (readDone) {
            catchUp(rows);
            return;
        }
        readDone = true;
        saveUnread = false;
        if (rows.empty()) {
            return;
        }
        if (!dirty.empty()) {
            logWarn(
                "saved state '%s' could be read at last; %zu changes made before are dropped in favour of it",
                path.c_str(), dirty.size());
        }
        entries.clear();
        dirty.clear();
        for (auto& [key, value] : rows) {
            entries.try_emplace(std::move(key), Entry(std::move(value)));
        }
    }

    void catchUp(const std::vector<KeyValueDatabase::Row>& rows) {
        std::unordered_map<std::string_view, const StoredValue*> inFile;
        for (const auto& [key, value] : rows) {
            inFile.emplace(key, &value);
        }
        for (Slot& slot : entries) {
            const auto it = inFile.find(slot.first);
            if (slot.second.present && (it == inFile.end() || !(*it->second == slot.second.value))) {
                markDirty(slot);
            }
        }
    }

    void markDirty(Slot& slot) {
        if (!slot.second.dirty) {
            slot.second.dirty = true;
            dirty.push_back(&slot);
        }
    }

    // What `convert` makes of the value of `key`: nothing when the key was
    // never written, or when its value cannot be read as `wanted` (logged
    // once for the value held, not at every read of it).
    template <typename Convert>
    auto read(const char* key, const char* wanted, Convert convert)
        -> decltype(convert(std::declval<Entry&>())) {
        Entry* entry = findEntry(key);
        if (!entry) {
            return std::nullopt;
        }
        auto value = convert(*entry);
        if (!value && !entry->typeReported) {
            entry->typeReported = true;
            logWarn("saved state: '%s' holds %s that cannot be read as %s; the default is used", key,
                    describeForLog(entry->value).c_str(), wanted);
        }
        return value;
    }

    Entry* findEntry(const char* key) {
        if (!key) {
            return nullptr;
        }
        const auto it = entries.find(std::string_view(key));
        return it == entries.end() || !it->second.present ? nullptr : &it->second;
    }

    // Writes `value` to `key` through `holds` (already this value?) and
    // `assign` (overwrite in place, so the key's string is built only for a
    // new key). A write of the value and type the key already holds changes
    // nothing: the count tick rewrites unchanged counts twenty times a second.
    template <typename Value, typename Holds, typename Assign>
    void write(const char* key, const Value& value, Holds holds, Assign assign) {
        if (!key) {
            logWarn("saved state: write without a key ignored");
            return;
        }
        writtenSinceFlush = true;
        auto it = entries.find(std::string_view(key));
        if (it == entries.end()) {
            it = entries.emplace(key, Entry(StoredValue(), false)).first;
        }
        Entry& entry = it->second;
        if (entry.present && (entry.value.*holds)(value)) {
            return;
        }
        (entry.value.*assign)(value);
        entry.present = true;
        entry.typeReported = false;
        markDirty(*it);
    }

    void setInteger(const char* key, int64_t value) {
        write(key, value, &StoredValue::holdsInteger, &StoredValue::setInteger);
    }

    void setReal(const char* key, double value) {
        write(key, value, &StoredValue::holdsReal, &StoredValue::setReal);
    }

    void setText(const char* key, std::string_view value) {
        write(key, value, &StoredValue::holdsText, &StoredValue::setText);
    }

    void remove(const char* key) {
        if (!key) {
            return;
        }
        writtenSinceFlush = true;
        const auto it = entries.find(std::string_view(key));
        if (it != entries.end() && it->second.present) {
            it->second.present = false;
            markDirty(*it);
        }
    }

    void flush() {
        if (writtenSinceFlush) {
            writtenSinceFlush = false;
            ++flushRequests;
        }
        if (readOnly) {
            return;
        }
        if (database.fileWasReplaced()) {
            startAfresh();
        }
        if (dirty.empty()) {
            return;
        }
        flushOwed = true;
        if (!database.isOpen()) {
            FileUtils::getInstance().createDirectories(folder);
            const KeyValueDatabase::OpenResult result = openDatabase(KeyValueDatabase::WRITE_LOCK_WAIT_MS);
            if (!database.isOpen()) {
                reportFailure(result.error.c_str());
                return;
            }
            if (dirty.empty()) {
                return;
            }
        }
        changes.clear();
        for (Slot* slot : dirty) {
            changes.push_back({&slot->first, slot->second.present ? &slot->second.value : nullptr});
        }
        std::string error;
        const KeyValueDatabase::WriteResult written = database.write(changes, error);
        if (written != KeyValueDatabase::WriteResult::Written) {
            if (written == KeyValueDatabase::WriteResult::Damaged ||
                written == KeyValueDatabase::WriteResult::Failed) {
                // Reopened, with its checks, at the next flush.
                database.close();
            }
            reportFailure(written == KeyValueDatabase::WriteResult::NoSpace ? "the disk is full"
                                                                            : error.c_str());
            return;
        }
        if (failing) {
            logInfo("saved state '%s': flush succeeded again", path.c_str());
            failing = false;
        }
        for (Slot* slot : dirty) {
            slot->second.dirty = false;
            if (!slot->second.present) {
                entries.erase(entries.find(slot->first));
            }
        }
        dirty.clear();
        flushOwed = false;
        ++flushCount;
    }

    // The save was deleted (or its folder removed, or another file put in
    // its place) while the game ran: everything the game holds is written to
    // the path again, by the flush that noticed or, failing that, the next.
    void startAfresh() {
        size_t values = 0;
        for (Slot& slot : entries) {
            if (slot.second.present) {
                markDirty(slot);
                ++values;
            }
        }
        logError(
            "saved state '%s' was removed or replaced while the game ran; its %zu values are written to it "
            "afresh",
            path.c_str(), values);
        database.abandonReplaced();
    }

    // One line per run of failures, not one per tick.
    void reportFailure(const char* why) {
        if (!failing) {
            logError(
                "saved state '%s': flush failed (%s); %zu changes kept and tried again at the next flush",
                path.c_str(), why, dirty.size());
        }
        failing = true;
        if (failure != why) {
            failure = why;
        }
    }

    std::string folder;
    std::string path;
    KeyValueDatabase database;
    Entries entries;
    // The entries changed or deleted since the last successful flush.
    std::vector<Slot*> dirty;
    std::vector<KeyValueDatabase::Change> changes;
    // The file's rows have been read once.
    bool readDone = false;
    // A save file is there whose rows could not be read yet.
    bool saveUnread = false;
    bool readOnly = false;
    bool failing = false;
    uint64_t flushCount = 0;
    uint64_t flushRequests = 0;
    // A write or delete was asked for since the last flush, whether or not it
    // changed anything.
    bool writtenSinceFlush = false;
    // A flush was asked for whose changes are not written yet (it failed):
    // they are owed to the file at close.
    bool flushOwed = false;
    // Why the last flush failed.
    std::string failure;
};

UserDefault* UserDefault::getInstance() {
    if (!gInstance) {
        FileUtils& files = FileUtils::getInstance();
        files.createDirectories(files.getWritablePath());
        gInstance = new UserDefault();
        gInstance->impl_ = new Impl(files.getWritablePath(), files.getWritablePath() + DATABASE_NAME);
        gInstance->impl_->openAtLaunch();
    }
    return gInstance;
}

void UserDefault::destroyInstance() {
    if (!gInstance) {
        return;
    }
    Impl* impl = gInstance->impl_;
    // A last try for what a failed flush kept; changes no flush was asked for
    // are dropped, as a kill would.
    if (impl->flushOwed) {
        impl->flush();
    }
    if (!impl->dirty.empty()) {
        logDebug("saved state: %zu unflushed changes dropped at close", impl->dirty.size());
    }
    delete gInstance->impl_;
    delete gInstance;
    gInstance = nullptr;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    return readBoolForKey(key).value_or(defaultValue);
}

std::optional<bool> UserDefault::readBoolForKey(const char* key) {
    return impl_->read(key, "a bool", [](const Entry& entry) { return readAsBool(entry.value); });
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const std::optional<int64_t> value = impl_->read(key, "an int", integerOf);
    return value ? clampToInt(*value) : defaultValue;
}

int64_t UserDefault::getInteger64ForKey(const char* key, int64_t defaultValue) {
    return impl_->read(key, "an int", integerOf).value_or(defaultValue);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const std::optional<double> value =
        impl_->read(key, "a float", [](const Entry& entry) { return readAsReal(entry.value); });
    return value ? narrowToFloat(*value) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    return impl_->read(key, "a double", [](const Entry& entry) { return readAsReal(entry.value); })
        .value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    return std::string(getStringViewForKey(key, defaultValue));
}

std::string_view UserDefault::getStringViewForKey(const char* key, std::string_view defaultValue) {
    return impl_->read(key, "a string", [](Entry& entry) { return readAsText(entry.value, entry.shownText); })
        .value_or(defaultValue);
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    impl_->setInteger(key, value ? 1 : 0);
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    impl_->setInteger(key, value);
}

void UserDefault::setInteger64ForKey(const char* key, int64_t value) {
    impl_->setInteger(key, value);
}

void UserDefault::setFloatForKey(const char* key, float value) {
    if (std::isnan(value)) {
        logWarn("saved state: NaN for '%s' not stored", key ? key : "");
        return;
    }
    impl_->setReal(key, widenFloat(value));
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    // SQLite would keep NaN as NULL, and the key would vanish at the next launch.
    if (std::isnan(value)) {
        logWarn("saved state: NaN for '%s' not stored", key ? key : "");
        return;
    }
    impl_->setReal(key, value);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    impl_->setText(key, value);
}

bool UserDefault::hasKey(const char* key) {
    return impl_->findEntry(key) != nullptr;
}

void UserDefault::deleteValueForKey(const char* key) {
    impl_->remove(key);
}

void UserDefault::flush() {
    impl_->flush();
}

void UserDefault::settle() {
    impl_->flush();
    impl_->database.truncateLog();
}

size_t UserDefault::getUnsavedChangeCount() const {
    return impl_->dirty.size();
}

std::string UserDefault::getUnsavedReason() const {
    if (impl_->dirty.empty()) {
        return std::string();
    }
    if (impl_->readOnly) {
        return "the save is read-only";
    }
    if (impl_->saveUnread) {
        return "the save could not be read";
    }
    return impl_->failure.empty() ? "no flush was asked for" : impl_->failure;
}

bool UserDefault::hasUnreadSave() const {
    return impl_->saveUnread;
}

bool UserDefault::retryRead() {
    if (impl_->saveUnread && !impl_->database.isOpen()) {
        impl_->openDatabase(KeyValueDatabase::WRITE_LOCK_WAIT_MS);
    }
    return !impl_->saveUnread;
}

std::optional<std::string> UserDefault::describeValue(const char* key) {
    const Entry* entry = impl_->findEntry(key);
    return entry ? std::optional<std::string>(entry->value.describe()) : std::nullopt;
}

uint64_t UserDefault::getFlushCount() const {
    return impl_->flushCount;
}

uint64_t UserDefault::getFlushRequestCount() const {
    return impl_->flushRequests;
}

std::string UserDefault::getDatabasePath() const {
    return impl_->path;
}

}  // namespace engine
