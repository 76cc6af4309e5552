/*
 * Extends a key path by copying it, so the parent path stays unchanged, and joins the keys with
 * '/' for messages.
 */
#include "core/SettingPath.h"

SettingPath SettingPath::child(SettingKey key) const {
    SettingPath path = *this;
    path.keys_.push_back(std::move(key));
    return path;
}

std::string SettingPath::describe() const {
    std::string text;
    for (const SettingKey& key : keys_) {
        if (!text.empty()) {
            text += '/';
        }
        text += key.text();
    }
    return text;
}
