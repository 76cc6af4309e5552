#pragma once
// Sprite frames by name, filled from sprite-sheet property lists. Screens add
// their sheets every time they are built, so a sheet is read once and later
// adds of the same file only look it up. A damaged sheet is logged once and
// adds no frame at all.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // True when the sheet's frames are in the cache (read now or earlier).
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;

    // Replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null and one log line per call when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null without a log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    // The name under which a frame was added; empty when it is not in the cache.
    std::string getNameOfSpriteFrame(const SpriteFrame* frame) const;
    size_t getSpriteFrameCount() const { return frames_.size(); }

    // Forgets every frame and every sheet, so sheets are read again when next added.
    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
    std::unordered_set<std::string> damagedSheets_;
};

}  // namespace engine
