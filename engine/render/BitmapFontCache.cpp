/*
 * Finds, reads and parses a font file on its first request, then serves the shared result under
 * the name asked for.
 */
#include "engine/render/BitmapFontCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

BitmapFontCache& BitmapFontCache::getInstance() {
    static BitmapFontCache cache;
    return cache;
}

std::shared_ptr<const BitmapFont> BitmapFontCache::getFont(const std::string& fntPath) {
    auto found = fonts_.find(fntPath);
    if (found != fonts_.end()) {
        return found->second;
    }
    FileUtils& files = FileUtils::getInstance();
    auto font = std::make_shared<BitmapFont>();
    // The full path serves for reading only; parse() gets fntPath, so page paths stay relative to
    // the name as given.
    const std::string fullPath = fntPath.empty() ? std::string() : files.fullPathForFilename(fntPath);
    std::vector<uint8_t> bytes;
    std::string problem;
    if (fullPath.empty()) {
        problem = "file not found";
    } else if (!files.getBytesFromFile(fullPath, bytes)) {
        problem = "file unreadable";
    } else if (!BitmapFont::parse(std::string(bytes.begin(), bytes.end()), fntPath, *font, problem)) {
        *font = BitmapFont();
    }
    if (!problem.empty()) {
        logError("bitmap font '%s': %s; its labels show nothing", fntPath.c_str(), problem.c_str());
    }
    // Failures are stored as well, so a repaired file is read only after its entry is removed.
    fonts_.emplace(fntPath, font);
    return font;
}

void BitmapFontCache::removeFont(const std::string& fntPath) {
    // Holders of the shared pointer keep the old font; the next getFont() reads the file again.
    fonts_.erase(fntPath);
}

void BitmapFontCache::removeAllFonts() {
    fonts_.clear();
}

}  // namespace engine
