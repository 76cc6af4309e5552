#pragma once
// A key path into the settings table. Each step is a text key of a dictionary
// or a number: a number names a numbered entry of a dictionary by its plain
// decimal text ("10", never "010") and an element of an array by its index.

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class SettingKey {
public:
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
    SettingPath(std::initializer_list<SettingKey> keys) : keys_(keys) {}
    explicit SettingPath(const std::vector<SettingKey>& keys) : keys_(keys.begin(), keys.end()) {}

    std::span<const SettingKey> keys() const { return keys_; }
    SettingPath child(SettingKey key) const;
    // "classes/10/name", for log lines.
    std::string describe() const;

private:
    std::vector<SettingKey> keys_;
};
