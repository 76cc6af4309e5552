#include "core/SettingPath.h"

SettingPath SettingPath::child(SettingKey key) const {
    std::vector<SettingKey> keys = keys_;
    keys.push_back(std::move(key));
    return SettingPath(std::move(keys));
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
