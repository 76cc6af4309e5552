#pragma once
// A key path into the settings table. Each step is a text key of a dictionary
// or a number: a number names a numbered entry of a dictionary by its plain
// decimal text ("10", never "010") and an element of an array by its index.
//
// Paths are built for every settings read, many times a second, so the keys
// of a path as deep as the table goes are held in the path itself; a deeper
// path (only a checker walking a damaged table builds one) keeps its keys on
// the heap and reads the same.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class SettingKey {
public:
    SettingKey() = default;
    SettingKey(const char* key) : text_(key != nullptr ? key : "") {}
    SettingKey(std::string key) : text_(std::move(key)) {}
    SettingKey(int number) : text_(std::to_string(number)), isNumber_(true), number_(number) {}

    const std::string& text() const { return text_; }
    bool isNumber() const { return isNumber_; }
    int number() const { return number_; }

private:
    std::string text_;
    bool isNumber_ = false;
    int number_ = 0;
};

class SettingPath {
public:
    // The deepest path the game reads ("chat", stage, conversation, line, "chat") and one to spare.
    static constexpr size_t INLINE_KEYS = 6;

    SettingPath(std::initializer_list<SettingKey> keys);
    explicit SettingPath(std::vector<SettingKey> keys);

    std::span<const SettingKey> keys() const;
    SettingPath child(SettingKey key) const;
    // "classes/10/name", for log lines.
    std::string describe() const;

private:
    void append(SettingKey key);

    std::array<SettingKey, INLINE_KEYS> inlineKeys_;
    size_t inlineCount_ = 0;
    // Every key of the path once it is deeper than INLINE_KEYS.
    std::vector<SettingKey> spilledKeys_;
};
