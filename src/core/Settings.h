#pragma once
// Typed reads of the settings table held by GameManager.
//
// A key that is missing, or holds a value of another kind, is a content fault
// of the table: the read logs the whole key path (once per path, so a read in
// the 20-per-second count tick does not flood the log) and returns a neutral
// default: 0, 0.0, false, "", an empty map or list. Nothing here throws.
//
//   settingInt({"production", level, "unlock"})
//   settingString("classes", 10, "name")      // numbers become "10", never "010"
//   settingString({"share", "memo", n - 1})   // a number indexes an array

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/SettingPath.h"
#include "engine/base/Value.h"

// The kinds a reader accepts. Double also takes an integer value (a designer
// writing <integer>2</integer> for a multiplier means 2.0); DecimalText is a
// string read with the C library's text-to-64-bit-integer conversion.
enum class SettingKind { Any, Bool, Int, Double, String, DecimalText, Map, Vector };

// Lookup without logging: nullptr when a step is missing or is no container.
const engine::Value* findSetting(const engine::ValueMap& table, const SettingPath& path);
bool settingHasKind(const engine::Value& value, SettingKind kind);
const char* settingKindName(SettingKind kind);
const char* valueTypeName(const engine::Value& value);

bool settingExists(const SettingPath& path);
// The value itself (Value::Null when missing, logged).
const engine::Value& setting(const SettingPath& path);
bool settingBool(const SettingPath& path);
int settingInt(const SettingPath& path);
double settingDouble(const SettingPath& path);
// A number the game multiplies, formats or turns into an int: a value outside
// [lowest, highest] (or not a number) is logged once and held at the nearer
// limit (lowest for not-a-number), so no table can make a rate infinite.
double settingNumber(const SettingPath& path, double lowest, double highest);
std::string settingString(const SettingPath& path);
// The same text without a copy: a reference into the table (or to a static
// empty text), valid until the table is replaced.
const std::string& settingStringRef(const SettingPath& path);
// Leading decimal digits of a text, as the game stores prices and amounts.
int64_t settingInt64Text(const SettingPath& path);
const engine::ValueMap& settingMap(const SettingPath& path);
const engine::ValueVector& settingVector(const SettingPath& path);
// A printf format whose conversions are exactly `signature` (see
// FormatSignature.h); any other text is refused with a log line and the empty
// text is returned, so a damaged table can never mislead printf.
std::string settingFormat(const SettingPath& path, const std::string& signature);

// Forgets which paths were already reported (a new table was loaded).
void clearSettingWarnings();

template <typename... Keys>
concept SettingKeys = sizeof...(Keys) >= 1 && (std::is_constructible_v<SettingKey, const Keys&> && ...);

template <typename... Keys>
requires SettingKeys<Keys...>
bool settingExists(const Keys&... keys) {
    return settingExists(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
const engine::Value& setting(const Keys&... keys) {
    return setting(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
bool settingBool(const Keys&... keys) {
    return settingBool(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
int settingInt(const Keys&... keys) {
    return settingInt(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
double settingDouble(const Keys&... keys) {
    return settingDouble(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...> std::string settingString(const Keys&... keys) {
    return settingString(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
const std::string& settingStringRef(const Keys&... keys) {
    return settingStringRef(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...> int64_t settingInt64Text(const Keys&... keys) {
    return settingInt64Text(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
const engine::ValueMap& settingMap(const Keys&... keys) {
    return settingMap(SettingPath{SettingKey(keys)...});
}
template <typename... Keys>
requires SettingKeys<Keys...>
const engine::ValueVector& settingVector(const Keys&... keys) {
    return settingVector(SettingPath{SettingKey(keys)...});
}
