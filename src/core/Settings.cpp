/*
 * Typed reads from the settings table held by GameManager. Most getters go through lookup, which
 * walks the path with findSetting, checks the kind and reports a failure; the getter then returns
 * a neutral value such as 0, false or an empty container, so callers need no error path.
 * settingExists and findSetting itself report nothing. The getters that return references point
 * into the live table or at a static empty object, so a reference into the table must not outlive
 * a change to its entry.
 */
#include "core/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "core/FormatSignature.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

std::unordered_set<std::string>& reportedPaths() {
    static std::unordered_set<std::string> paths;
    return paths;
}

// Logs `problem` for `path` unless that path was reported before.
void reportOnce(const SettingPath& path, const std::string& problem) {
    std::string text = path.describe();
    // The path alone is remembered, not the problem, so a second and different problem on the same
    // path stays silent until clearSettingWarnings.
    if (reportedPaths().insert(text).second) {
        engine::logError("settings: %s %s", text.c_str(), problem.c_str());
    }
}

// The value at `path` when it exists and has `kind`; nullptr (reported) otherwise.
const Value* lookup(const SettingPath& path, SettingKind kind) {
    const Value* value = findSetting(GameManager::getInstance()->settings, path);
    if (value == nullptr) {
        reportOnce(path, "is missing");
        return nullptr;
    }
    if (!settingHasKind(*value, kind)) {
        reportOnce(path, std::string("is ") + valueTypeName(*value) + ", expected " + settingKindName(kind));
        return nullptr;
    }
    return value;
}

const ValueMap& emptyMap() {
    // Static because callers receive a reference, which must outlive the call.
    static const ValueMap map;
    return map;
}

const ValueVector& emptyVector() {
    static const ValueVector vector;
    return vector;
}

}  // namespace

// Walks one key at a time, with current as the value reached so far. For classes/10/name the first
// key is found in the table, "10" in that dictionary by its text, or at index 10 if it is an
// array, and "name" in the result. An empty path gives nullptr.
const Value* findSetting(const ValueMap& table, const SettingPath& path) {
    const Value* current = nullptr;
    const ValueMap* map = &table;
    for (const SettingKey& key : path.keys()) {
        // Still null on the first key, which is therefore looked up in the table itself.
        if (current != nullptr) {
            if (current->getType() == Value::Type::Map) {
                map = &current->asValueMap();
            } else if (current->getType() == Value::Type::Vector && key.isNumber()) {
                const ValueVector& vector = current->asValueVector();
                // The negative test must come first, because the cast would turn -1 into a huge
                // index.
                if (key.number() < 0 || static_cast<size_t>(key.number()) >= vector.size()) {
                    return nullptr;
                }
                current = &vector[static_cast<size_t>(key.number())];
                // The element is already found; going on would search the map left from an earlier
                // step.
                continue;
            } else {
                // A plain value has no children, and an array cannot be entered by a text key.
                return nullptr;
            }
        }
        auto found = map->find(key.text());
        if (found == map->end()) {
            return nullptr;
        }
        current = &found->second;
    }
    return current;
}

bool settingHasKind(const Value& value, SettingKind kind) {
    switch (kind) {
        case SettingKind::Any:
            return true;
        case SettingKind::Bool:
            return value.getType() == Value::Type::Bool;
        case SettingKind::Int:
            return value.getType() == Value::Type::Int;
        case SettingKind::Double:
            return value.isNumber();
        case SettingKind::String:
        // Only the type is checked here; whether the text holds digits is left to
        // settingInt64Text.
        case SettingKind::DecimalText:
            return value.getType() == Value::Type::String;
        case SettingKind::Map:
            return value.getType() == Value::Type::Map;
        case SettingKind::Vector:
            return value.getType() == Value::Type::Vector;
    }
    // Reached only by a value outside the listed kinds, since every case returns.
    return false;
}

const char* settingKindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Any:
            return "any value";
        case SettingKind::Bool:
            return "a boolean";
        case SettingKind::Int:
            return "an integer";
        case SettingKind::Double:
            return "a number";
        case SettingKind::String:
            return "a string";
        case SettingKind::DecimalText:
            return "decimal integer text";
        case SettingKind::Map:
            return "a dictionary";
        case SettingKind::Vector:
            return "an array";
    }
    return "?";
}

// The wording completes the sentence built in lookup, as in "is a string, expected an integer".
const char* valueTypeName(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Null:
            return "empty";
        case Value::Type::Bool:
            return "a boolean";
        case Value::Type::Int:
            return "an integer";
        case Value::Type::Double:
            return "a real";
        case Value::Type::String:
            return "a string";
        case Value::Type::Vector:
            return "an array";
        case Value::Type::Map:
            return "a dictionary";
    }
    return "?";
}

bool settingExists(const SettingPath& path) {
    return findSetting(GameManager::getInstance()->settings, path) != nullptr;
}

const Value& setting(const SettingPath& path) {
    // With kind Any only a missing path fails, and the shared Value::Null stands in for it.
    const Value* value = lookup(path, SettingKind::Any);
    return value != nullptr ? *value : Value::Null;
}

bool settingBool(const SettingPath& path) {
    const Value* value = lookup(path, SettingKind::Bool);
    return value != nullptr && value->asBool();
}

int settingInt(const SettingPath& path) {
    // The kind check is strict: a real such as 2.0 is refused and reads as 0.
    const Value* value = lookup(path, SettingKind::Int);
    return value != nullptr ? value->asInt() : 0;
}

double settingDouble(const SettingPath& path) {
    const Value* value = lookup(path, SettingKind::Double);
    return value != nullptr ? value->asDouble() : 0.0;
}

double settingNumber(const SettingPath& path, double lowest, double highest) {
    // A missing setting arrives as 0 and is still brought into range: with limits 1 and 5 it gives
    // 1. Its path was reported by then, so the range problem adds no second line.
    const double value = settingDouble(path);
    if (value >= lowest && value <= highest) {
        return value;
    }
    char problem[128];
    std::snprintf(problem, sizeof problem, "holds %g, outside [%g, %g]", value, lowest, highest);
    reportOnce(path, problem);
    // A value that is not a number fails every comparison and so ends at lowest.
    return value > highest ? highest : lowest;
}

std::string settingString(const SettingPath& path) {
    return settingStringRef(path);
}

const std::string& settingStringRef(const SettingPath& path) {
    // Gives the failure case an object to refer to after the call returns.
    static const std::string empty;
    const Value* value = lookup(path, SettingKind::String);
    return value != nullptr ? value->stringRef() : empty;
}

int64_t settingInt64Text(const SettingPath& path) {
    const Value* value = lookup(path, SettingKind::DecimalText);
    if (value == nullptr) {
        return 0;
    }
    const std::string& text = value->stringRef();
    char* end = nullptr;
    // strtoll sets errno on a range error but does not clear it on success, so an older ERANGE
    // would be mistaken for one from this text.
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // No digits were consumed, as with "abc" or an empty text. Trailing characters are accepted:
    // "12abc" gives 12 without a report.
    if (end == text.c_str()) {
        reportOnce(path, "holds \"" + text + "\", expected decimal integer text");
        return 0;
    }
    // strtoll has already held the number at the nearest 64-bit limit, so it is reported but still
    // returned.
    if (errno == ERANGE) {
        reportOnce(path, "holds \"" + text + "\", beyond the 64-bit range");
    }
    return number;
}

const ValueMap& settingMap(const SettingPath& path) {
    const Value* value = lookup(path, SettingKind::Map);
    return value != nullptr ? value->asValueMap() : emptyMap();
}

const ValueVector& settingVector(const SettingPath& path) {
    const Value* value = lookup(path, SettingKind::Vector);
    return value != nullptr ? value->asValueVector() : emptyVector();
}

std::string settingFormat(const SettingPath& path, const std::string& signature) {
    const Value* value = lookup(path, SettingKind::String);
    if (value == nullptr) {
        return std::string();
    }
    std::string format = value->asString();
    // Unlike settingText, which shows a refused format without its conversions, this returns an
    // empty string, so a caller never gets a format that disagrees with its signature.
    if (!formatTakes(format, signature)) {
        reportOnce(path, "is not a format taking (" + signature + "): \"" + format + "\"");
        return std::string();
    }
    return format;
}

void clearSettingWarnings() {
    // Afterwards a path that is still faulty is logged once more on its next read.
    reportedPaths().clear();
}
