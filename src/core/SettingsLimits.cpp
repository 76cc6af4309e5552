/*
 * Walks a table depth first and replaces, in place, texts over the byte limit and reals that are
 * not finite. limitSettingsTable starts limitValue on each top-level entry; it recurses through
 * maps and lists, hands down the key path for the log and adds up the changes.
 */
#include "core/SettingsLimits.h"

#include "core/TextCut.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

int limitValue(Value& value, const std::string& path) {
    switch (value.getType()) {
        case Value::Type::String: {
            const std::string& text = value.asString();
            if (text.size() <= MAX_SETTING_TEXT_BYTES) {
                return 0;
            }
            engine::logError("settings: %s holds a text of %zu bytes; cut to %zu", path.c_str(), text.size(),
                             MAX_SETTING_TEXT_BYTES);
            // The text reference points into the value being replaced, so the log line has to come
            // first and the reference must not be used after this assignment.
            value = Value(cutUtf8(text, MAX_SETTING_TEXT_BYTES));
            return 1;
        }
        case Value::Type::Double:
            // NaN and both infinities fail this test. A huge but finite number such as 1e300
            // passes unchanged.
            if (std::isfinite(value.asDouble())) {
                return 0;
            }
            engine::logError("settings: %s holds %g, not a finite number; read as 0", path.c_str(),
                             value.asDouble());
            value = Value(0.0);
            return 1;
        case Value::Type::Map: {
            int changed = 0;
            for (auto& [key, item] : value.asValueMap()) {
                changed += limitValue(item, path.empty() ? key : path + "/" + key);
            }
            return changed;
        }
        case Value::Type::Vector: {
            int changed = 0;
            ValueVector& items = value.asValueVector();
            for (size_t i = 0; i < items.size(); ++i) {
                changed += limitValue(items[i], path + "/" + std::to_string(i));
            }
            return changed;
        }
        default:
            return 0;
    }
}

}  // namespace

int limitSettingsTable(ValueMap& table) {
    int changed = 0;
    for (auto& [key, item] : table) {
        changed += limitValue(item, key);
    }
    return changed;
}
