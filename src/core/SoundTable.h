#pragma once
// The sound table "sounds.plist" of the assets (ids in plain decimal text ->
// asset file names), read once and kept: effects play many times a minute,
// and a play must not parse a file or build paths. It is read again only when
// the asset folder changes. The files' full paths are looked up with it; a
// file not (yet) among the assets is looked for again on every play.

#include <string>
#include <unordered_map>

class SoundTable {
public:
    struct Entry {
        std::string fileName;
        std::string fullPath;  // empty until the file was found among the assets
    };

    static SoundTable& getInstance();

    // The id's entry, with its full path looked up when not yet found;
    // nullptr when the table names no file for the id.
    const Entry* find(int id);

private:
    SoundTable() = default;
    void loadFor(const std::string& assetRoot);

    bool loaded_ = false;
    std::string assetRoot_;
    std::unordered_map<int, Entry> entries_;
};
