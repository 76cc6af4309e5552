#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueDatabase.h"
#include "engine/storage/StoredValue.h"

namespace engine {
namespace {

UserDefault* gInstance = nullptr;

const char* const DATABASE_NAME = "savedata.sqlite";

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

}  // namespace

class UserDefault::Impl {
public:
    explicit Impl(std::string databasePath) : path(std::move(databasePath)) {}

    // Opens the file; memory rows written since (dirty) win over the file's.
    bool openDatabase() {
        std::vector<KeyValueDatabase::Row> rows;
        std::string error;
        const bool opened = database.open(path, rows, error);
        // Rows read before a later step failed are still the player's state:
        // serving defaults instead would let the game write them over it.
        for (auto& [key, value] : rows) {
            if (!dirty.count(key)) {
                values.insert_or_assign(std::move(key), std::move(value));
            }
        }
        if (!opened) {
            logError("saved state '%s' cannot be opened (%s); changes stay in memory until it can",
                     path.c_str(), error.c_str());
        }
        return opened;
    }

    const StoredValue* find(const char* key) const {
        if (!key) {
            return nullptr;
        }
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    void set(const char* key, StoredValue value) {
        if (!key) {
            logWarn("saved state: write without a key ignored");
            return;
        }
        std::string name(key);
        dirty.insert(name);
        values.insert_or_assign(std::move(name), std::move(value));
    }

    void flush() {
        if (dirty.empty()) {
            return;
        }
        if (!database.isOpen() && !openDatabase()) {
            return;
        }
        std::vector<KeyValueDatabase::Change> changes;
        changes.reserve(dirty.size());
        for (const std::string& key : dirty) {
            changes.push_back({&key, find(key.c_str())});
        }
        std::string error;
        if (!database.write(changes, error)) {
            // One line per run of failures, not one per tick.
            if (!failing) {
                logError("saved state '%s': flush failed (%s); %zu changes kept for the next flush",
                         path.c_str(), error.c_str(), dirty.size());
            }
            failing = true;
            return;
        }
        if (failing) {
            logInfo("saved state '%s': flush succeeded again", path.c_str());
            failing = false;
        }
        dirty.clear();
        ++flushCount;
    }

    std::string path;
    KeyValueDatabase database;
    std::unordered_map<std::string, StoredValue> values;
    // Keys changed or deleted since the last successful flush.
    std::unordered_set<std::string> dirty;
    uint64_t flushCount = 0;
    bool failing = false;
};

UserDefault* UserDefault::getInstance() {
    if (!gInstance) {
        FileUtils& files = FileUtils::getInstance();
        files.createDirectories(files.getWritablePath());
        gInstance = new UserDefault();
        gInstance->impl_ = new Impl(files.getWritablePath() + DATABASE_NAME);
        gInstance->impl_->openDatabase();
    }
    return gInstance;
}

void UserDefault::destroyInstance() {
    if (!gInstance) {
        return;
    }
    if (!gInstance->impl_->dirty.empty()) {
        logDebug("saved state: %zu unflushed changes dropped at close", gInstance->impl_->dirty.size());
    }
    delete gInstance->impl_;
    delete gInstance;
    gInstance = nullptr;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const StoredValue* value = impl_->find(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const StoredValue* value = impl_->find(key);
    const std::optional<int64_t> number = value ? value->asInteger() : std::nullopt;
    return number ? clampToInt(*number) : defaultValue;
}

int64_t UserDefault::getInteger64ForKey(const char* key, int64_t defaultValue) {
    const StoredValue* value = impl_->find(key);
    return value ? value->asInteger().value_or(defaultValue) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const StoredValue* value = impl_->find(key);
    const std::optional<double> number = value ? value->asReal() : std::nullopt;
    return number ? static_cast<float>(*number) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const StoredValue* value = impl_->find(key);
    return value ? value->asReal().value_or(defaultValue) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const StoredValue* value = impl_->find(key);
    return value ? value->asText() : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    impl_->set(key, StoredValue::ofInteger(value ? 1 : 0));
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    impl_->set(key, StoredValue::ofInteger(value));
}

void UserDefault::setInteger64ForKey(const char* key, int64_t value) {
    impl_->set(key, StoredValue::ofInteger(value));
}

void UserDefault::setFloatForKey(const char* key, float value) {
    if (std::isnan(value)) {
        logWarn("saved state: NaN for '%s' not stored", key ? key : "");
        return;
    }
    impl_->set(key, StoredValue::ofReal(widenFloat(value)));
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    // SQLite would keep NaN as NULL, and the key would vanish at the next launch.
    if (std::isnan(value)) {
        logWarn("saved state: NaN for '%s' not stored", key ? key : "");
        return;
    }
    impl_->set(key, StoredValue::ofReal(value));
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    impl_->set(key, StoredValue::ofText(value));
}

bool UserDefault::hasKey(const char* key) {
    return impl_->find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const char* key) {
    if (!key) {
        return;
    }
    // While the file is out of reach its rows are unknown, so the delete must
    // reach the file whether or not memory holds the key.
    if (impl_->values.erase(key) > 0 || !impl_->database.isOpen()) {
        impl_->dirty.insert(key);
    }
}

void UserDefault::flush() {
    impl_->flush();
}

std::optional<std::string> UserDefault::describeValue(const char* key) {
    const StoredValue* value = impl_->find(key);
    return value ? std::optional<std::string>(value->describe()) : std::nullopt;
}

uint64_t UserDefault::getFlushCount() const {
    return impl_->flushCount;
}

std::string UserDefault::getDatabasePath() const {
    return impl_->path;
}

}  // namespace engine
