/*
 * Maps frame names to shared frames and remembers which sheets were read and which failed. Adding
 * a sheet runs from path lookup through reading and property-list parsing to SpriteSheet::parse,
 * and the frames enter the map only after all of that has succeeded. Sprites look frames up by
 * name, or find the name of a frame they were given.
 */
#include "engine/render/SpriteFrameCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    if (loadedSheets_.count(plistPath)) {
        return true;
    }
    // A failed sheet is not read or logged again, even if its file has changed since; only
    // removeSpriteFrames clears this mark.
    if (damagedSheets_.count(plistPath)) {
        return false;
    }
    FileUtils& files = FileUtils::getInstance();
    std::string problem;
    const std::string fullPath = plistPath.empty() ? std::string() : files.fullPathForFilename(plistPath);
    std::vector<uint8_t> bytes;
    Value root;
    std::string parseError;
    SpriteSheet sheet;
    // Each branch needs the result of the one before it, and the first failure ends the chain. An
    // empty problem text is the only sign of success afterwards.
    if (fullPath.empty()) {
        problem = "file not found";
    } else if (!files.getBytesFromFile(fullPath, bytes)) {
        problem = "file unreadable";
    } else if (!PropertyList::parse(std::string(bytes.begin(), bytes.end()), root, parseError)) {
        problem = "not a property list (" + parseError + ")";
    } else if (root.getType() != Value::Type::Map) {
        problem = "its root is not a dictionary";
    } else {
        // The returned flag can be ignored because parse fills the problem text on each of its
        // failures.
        SpriteSheet::parse(root.asValueMap(), plistPath, sheet, problem);
    }
    if (!problem.empty()) {
        logError("sprite sheet '%s': %s; no frames added", plistPath.c_str(), problem.c_str());
        damagedSheets_.insert(plistPath);
        return false;
    }
    for (const SpriteSheetFrame& frame : sheet.frames) {
        // A name already present, from another sheet or addSpriteFrame, now leads to the new
        // frame; holders of the old one keep it through their own reference.
        frames_[frame.name] = SpriteFrame::create(sheet.texturePath, frame.rect, frame.rotated, frame.offset,
                                                  frame.originalSize);
    }
    loadedSheets_.insert(plistPath);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return loadedSheets_.count(plistPath) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        logWarn("sprite frame '%s': no frame given", name.c_str());
        return;
    }
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        logWarn("sprite frame '%s' not found", name.c_str());
    }
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

std::string SpriteFrameCache::getNameOfSpriteFrame(const SpriteFrame* frame) const {
    // Walks the whole map and compares pointers, so the cost grows with the number of frames. A
    // frame added under two names gives whichever the map reaches first.
    for (const auto& [name, held] : frames_) {
        if (held.get() == frame) {
            return name;
        }
    }
    return {};
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // The sheet marks must go together with the frames: a sheet still marked as loaded would
    // return early from addSpriteFramesWithFile and leave the map without its frames.
    loadedSheets_.clear();
    damagedSheets_.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

}  // namespace engine
