#pragma once
// Builds widget trees from layout files (JSON).
//
// A layout file is one widget object, the root; every widget object holds:
//   "type"        required: "Layout" (or "Panel"), "Button", "ImageView",
//                 "Text", "TextBMFont", "LoadingBar" or "ScrollView"
//   "name"        text, default ""          "tag"      integer, default -1
//   "position"    [x, y], default [0, 0]    "z"        integer, default 0
//   "size"        [w, h] (0 ... 100000); default: the picture's or text's
//                 own size, (0, 0) for panels
//   "anchor"      [x, y]; default [0, 0] for panels and scroll views,
//                 [0.5, 0.5] for the rest
//   "visible"     bool, default true        "enabled"  bool, default true
//   "touchEnabled" bool; default true for buttons and scroll views, else false
//   "opacity"     0 ... 255, default 255    "rotation" degrees, clockwise
//   "scale"       [sx, sy] or one number    "colour" (or "color") [r, g, b]
//   "cascadeOpacity", "cascadeColour" (or "cascadeColor")  bool, default true
//   "image"       picture of an ImageView, LoadingBar, or a Button's normal state
//   "pressedImage", "disabledImage"   a Button's other states
//   "imageType"   "plist" (a sprite frame) or "file"; without it a name the
//                 sprite-frame cache knows is a frame, any other a file
//   "text"        a Text's or TextBMFont's text, a Button's title
//   "font", "fontSize"   a Text's font (default size 20); a TextBMFont's .fnt
//   "percent"     0 ... 100 (LoadingBar)    "direction" "left"|"right"
//                 (LoadingBar), "vertical"|"horizontal"|"both"|"none" (ScrollView)
//   panels and scroll views:
//   "backgroundColour" (or "backgroundColor") [r, g, b]: a solid background
//   "backgroundOpacity" 0 ... 255, default 255
//   "backgroundImage", "backgroundImageType", "backgroundImageOpacity"
//   "clipping"    bool (touches only)       "innerSize" [w, h] (ScrollView)
//   "bounce"      bool (ScrollView)
//   "children"    [widget, ...], in drawing order for equal z
// The root may also hold "spriteSheets": [plist paths], added to the
// sprite-frame cache before anything is built, so that frame names resolve.
//
// Damage never throws and never crashes: a missing file or one that does
// not parse gives an empty Layout of the window's size and one log line
// naming the file and the error; a widget object of the wrong shape (not an
// object, no or an unknown type, children nested deeper than MAX_DEPTH) is
// skipped with its children; a field of the wrong type or out of range is
// ignored (the default stays). Each of these logs one line naming the file
// and the widget's name.
//
// Parsed files are kept by path, so loading a file again builds a new,
// independent tree without reading it again.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutReader {
public:
    static constexpr int MAX_DEPTH = 64;

    static LayoutReader* getInstance();
    static void destroyInstance();

    // A new autoreleased tree; never null.
    Widget* widgetFromJsonFile(const std::string& path);

    size_t getCachedFileCount() const;
    void purgeCache();

    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

private:
    LayoutReader();
    ~LayoutReader();
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace engine::ui
