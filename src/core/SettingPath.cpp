#include "core/SettingPath.h"

#include <iterator>

SettingPath::SettingPath(std::initializer_list<SettingKey> keys) {
    for (const SettingKey& key : keys) {
        append(key);
    }
}

SettingPath::SettingPath(std::vector<SettingKey> keys) {
    if (keys.size() > INLINE_KEYS) {
        spilledKeys_ = std::move(keys);
        return;
    }
    for (SettingKey& key : keys) {
        append(std::move(key));
    }
}

std::span<const SettingKey> SettingPath::keys() const {
    if (!spilledKeys_.empty()) {
        return spilledKeys_;
    }
    return std::span<const SettingKey>(inlineKeys_.data(), inlineCount_);
}

void SettingPath::append(SettingKey key) {
    if (spilledKeys_.empty() && inlineCount_ < INLINE_KEYS) {
        inlineKeys_[inlineCount_++] = std::move(key);
        return;
    }
    if (spilledKeys_.empty()) {
        spilledKeys_.assign(
            std::make_move_iterator(inlineKeys_.begin()),
            std::make_move_iterator(inlineKeys_.begin() + static_cast<std::ptrdiff_t>(inlineCount_)));
        inlineCount_ = 0;
    }
    spilledKeys_.push_back(std::move(key));
}

SettingPath SettingPath::child(SettingKey key) const {
    SettingPath path = *this;
    path.append(std::move(key));
    return path;
}

std::string SettingPath::describe() const {
    std::string text;
    for (const SettingKey& key : keys()) {
        if (!text.empty()) {
            text += '/';
        }
        text += key.text();
    }
    return text;
}
