/*
 * Turns a parsed property list into a texture path and a list of frames sorted by name. Each
 * frame's layout is recognised by its keys: two layouts hold rectangles and sizes as text, the
 * third holds separate numbers. The small readers check presence and type and write the reason for
 * a failure, to which parse adds the frame's name. One bad frame rejects the whole sheet, and the
 * caller's sheet is written only at the very end.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryText.h"

namespace engine {
namespace {

// The pointer leads into the map and is good only while the map is unchanged.
const Value* find(const ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A missing optional key counts as success and leaves `out` alone, so callers put their default
// there beforehand. A key that is present with a bad value fails even when it is optional.
bool readNumber(const ValueMap& map, const char* key, float& out, bool required, std::string& error) {
    const Value* value = find(map, key);
    if (!value) {
        if (required)
            error = std::string("missing '") + key + "'";
        return !required;
    }
    // The finite test is needed for NaN, which would pass the comparison with 1e9. Exactly 1e9 or
    // -1e9 is still accepted.
    if (!value->isNumber() || !std::isfinite(value->asDouble()) || std::fabs(value->asDouble()) > 1e9) {
        error = std::string("'") + key + "' is not a number";
        return false;
    }
    out = value->asFloat();
    return true;
}

// Same contract as readNumber: an absent optional text is a success that leaves `out` untouched.
bool readText(const ValueMap& map, const char* key, std::string& out, bool required, std::string& error) {
    const Value* value = find(map, key);
    if (!value) {
        if (required)
            error = std::string("missing '") + key + "'";
        return !required;
    }
    if (value->getType() != Value::Type::String) {
        error = std::string("'") + key + "' is not a text";
        return false;
    }
    out = value->asString();
    return true;
}

bool readNumericFrame(const ValueMap& map, SpriteSheetFrame& frame, std::string& error) {
    float x = 0, y = 0, w = 0, h = 0;
    float offsetX = 0, offsetY = 0;
    // NAN stands for "not given". readNumber refuses NaN from the sheet, so one that is still here
    // can only mean a missing key; width and height then fall back to the rectangle separately.
    float originalWidth = NAN, originalHeight = NAN;
    if (!readNumber(map, "x", x, true, error) || !readNumber(map, "y", y, true, error) ||
        !readNumber(map, "width", w, true, error) || !readNumber(map, "height", h, true, error) ||
        !readNumber(map, "offsetX", offsetX, false, error) ||
        !readNumber(map, "offsetY", offsetY, false, error) ||
        !readNumber(map, "originalWidth", originalWidth, false, error) ||
        !readNumber(map, "originalHeight", originalHeight, false, error)) {
        return false;
    }
    // Only the rectangle's size is tested; a negative position or offset is accepted.
    if (w < 0 || h < 0) {
        error = "negative size";
        return false;
    }
    frame.rect = Rect(x, y, w, h);
    frame.offset = Vec2(offsetX, offsetY);
    // Some exporters write the original size negated; its magnitude is what counts.
    frame.originalSize = Size(std::isnan(originalWidth) ? w : std::fabs(originalWidth),
                              std::isnan(originalHeight) ? h : std::fabs(originalHeight));
    return true;
}

bool readTextFrame(const ValueMap& map, SpriteSheetFrame& frame, const char* rectKey, const char* offsetKey,
                   const char* rotatedKey, const char* sourceSizeKey, std::string& error) {
    std::string rectText, offsetText, sizeText;
    if (!readText(map, rectKey, rectText, true, error) ||
        !readText(map, offsetKey, offsetText, false, error) ||
        !readText(map, sourceSizeKey, sizeText, false, error)) {
        return false;
    }
    if (!parseRectText(rectText, frame.rect)) {
        error = "bad rectangle text '" + rectText + "'";
        return false;
    }
    // An empty text is treated like a missing key, so the frame keeps the offset it came with.
    if (!offsetText.empty() && !parsePointText(offsetText, frame.offset)) {
        error = "bad offset text '" + offsetText + "'";
        return false;
    }
    // The default for a frame without a source size; it has to follow the parsing of the rectangle
    // and precede that of the size text.
    frame.originalSize = frame.rect.size;
    if (!sizeText.empty() && !parseSizeText(sizeText, frame.originalSize)) {
        error = "bad source size text '" + sizeText + "'";
        return false;
    }
    // Unlike the texts, this value's type is not checked: whatever is there is read through
    // asBool, and a missing key leaves the flag alone.
    if (const Value* rotated = find(map, rotatedKey)) {
        frame.rotated = rotated->asBool();
    }
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/",
    // and "menu.plist" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string texturePathFor(const ValueMap& root, const std::string& sheetPath) {
    std::string name;
    if (const Value* metadata = find(root, "metadata"); metadata && metadata->getType() == Value::Type::Map) {
        // The order is the preference: the second key is tried only when the first is missing, not
        // a text or empty.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            const Value* value = find(metadata->asValueMap(), key);
            if (value && value->getType() == Value::Type::String && !value->asString().empty()) {
                name = value->asString();
                break;
            }
        }
    }
    if (name.empty()) {
        std::string stem = sheetPath;
        size_t dot = stem.find_last_of('.');
        size_t slash = stem.find_last_of('/');
        // A dot counts as the start of an extension only after the last slash. "ui/menu.plist"
        // becomes "ui/menu.png", while "art.v2/menu" keeps its folder's dot and becomes
        // "art.v2/menu.png".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
            stem.erase(dot);
        }
        return stem + ".png";
    }
    // A name with a leading slash is taken as a full path; others are relative to the sheet's
    // folder, so "menu.png" named in "ui/menu.plist" gives "ui/menu.png".
    return name.front() == '/' ? name : folderOf(sheetPath) + name;
}

}  // namespace

bool SpriteSheet::parse(const ValueMap& root, const std::string& sheetPath, SpriteSheet& out,
                        std::string& error) {
    const Value* frames = find(root, "frames");
    if (!frames || frames->getType() != Value::Type::Map) {
        error = "no 'frames' dictionary";
        return false;
    }
    // Built apart from `out`, so a failure halfway leaves the caller's sheet as it was.
    SpriteSheet sheet;
    sheet.texturePath = texturePathFor(root, sheetPath);
    for (const auto& [name, entry] : frames->asValueMap()) {
        if (entry.getType() != Value::Type::Map) {
            error = "frame '" + name + "' is not a dictionary";
            return false;
        }
        const ValueMap& map = entry.asValueMap();
        SpriteSheetFrame frame;
        frame.name = name;
        std::string problem;
        bool ok;
        // The layout is chosen for each frame on its own, not once for the sheet. A frame with
        // neither text key is read as numbers, so an empty dictionary fails with "missing 'x'".
        if (find(map, "frame")) {
            ok = readTextFrame(map, frame, "frame", "offset", "rotated", "sourceSize", problem);
        } else if (find(map, "textureRect")) {
            ok = readTextFrame(map, frame, "textureRect", "spriteOffset", "textureRotated",
                               "spriteSourceSize", problem);
        } else {
            ok = readNumericFrame(map, frame, problem);
        }
        if (!ok) {
            // The result reads, for example, "frame 'star': missing 'width'".
            error = "frame '" + name + "': " + problem;
            return false;
        }
        sheet.frames.push_back(std::move(frame));
    }
    // Hash order would make logs and tests depend on the library's map.
    std::sort(sheet.frames.begin(), sheet.frames.end(),
              [](const SpriteSheetFrame& a, const SpriteSheetFrame& b) { return a.name < b.name; });
    out = std::move(sheet);
    return true;
}

}  // namespace engine
