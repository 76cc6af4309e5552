/*
 * Rebuilds the font paths only when the folder changes, but checks the disk on each call with a
 * folder, so a pair added later is noticed.
 */
#include "common/ReplacementFont.h"

#include "common/Common.h"
#include "engine/files/FileUtils.h"

bool ReplacementFont::isPresent(const std::string& writablePath) {
    // An empty folder leaves the stored paths unchanged.
    if (writablePath.empty()) {
        return false;
    }
    if (writablePath != folder_ || fontPath_.empty()) {
        folder_ = writablePath;
        fontPath_ = writablePath + REPLACEMENT_FONT_FILE;
        pagePath_ = writablePath + REPLACEMENT_FONT_PAGE;
    }
    return engine::FileUtils::isRegularFileAt(fontPath_.c_str()) &&
           engine::FileUtils::isRegularFileAt(pagePath_.c_str());
}
