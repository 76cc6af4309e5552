/*
 * Turns a sound id into a file name and full path, using one shared instance that keeps the parsed
 * table. find loads the table on first use and again when the asset root differs from the
 * remembered one. The pointer it returns leads into the kept map, so it must not be held across a
 * later find, which may reload.
 */
#include "core/SoundTable.h"

#include <charconv>

#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"

namespace {

const char* const SOUND_TABLE = "sounds.plist";

// The id a key names when it is an int in plain decimal text ("21", never "021" or "+21").
bool plainId(const std::string& key, int& id) {
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, id);
    // from_chars alone would read "021" as 21; writing the id back and comparing refuses it, so no
    // two keys can claim one id.
    return error == std::errc() && stop == end && std::to_string(id) == key;
}

}  // namespace

SoundTable& SoundTable::getInstance() {
    static SoundTable table;
    return table;
}

void SoundTable::loadFor(const std::string& assetRoot) {
    // Set before reading, so a table that yields no entries is not parsed again on each play.
    loaded_ = true;
    assetRoot_ = assetRoot;
    entries_.clear();
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(SOUND_TABLE);
    for (const auto& [key, value] : table) {
        int id = 0;
        if (plainId(key, id) && value.getType() == engine::Value::Type::String &&
            !value.stringRef().empty()) {
            Entry& entry = entries_[id];
            entry.fileName = value.stringRef();
            entry.fullPath = engine::FileUtils::getInstance().fullPathForFilename(entry.fileName);
        }
    }
}

const SoundTable::Entry* SoundTable::find(int id) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!loaded_ || files.getAssetRoot() != assetRoot_) {
        loadFor(files.getAssetRoot());
    }
    const auto found = entries_.find(id);
    if (found == entries_.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.fullPath.empty()) {
        entry.fullPath = files.fullPathForFilename(entry.fileName);
    }
    return &entry;
}
