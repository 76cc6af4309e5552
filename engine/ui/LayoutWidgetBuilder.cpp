/*
 * Builds one widget tree by recursion: buildRoot loads the sprite sheets, build makes a widget
 * from one JSON object, and addChildren calls build again for each entry of its list. A widget
 * passes through fixed steps: creation, images, geometry, look, panel fields, kind extras, then
 * children. Values come in through the read functions, which check type and range and return false
 * for an absent or bad one, so its setter is not called and the widget keeps what it had. A null
 * from build drops that node with its children, while its siblings go on. The path is the only
 * state kept, for the log lines.
 */
#include "engine/ui/LayoutWidgetBuilder.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

using nlohmann::json;

namespace {
// Limits past which a value is taken for damage rather than design.
constexpr float MAX_SIZE = 100000;
// Bounds rotation as well as position, in both signs.
constexpr float MAX_COORDINATE = 1000000;
// Applied in both signs, so anchors well outside the usual 0 to 1 are accepted.
constexpr float MAX_ANCHOR = 1000;
// Applied in both signs, so a negative scale passes too.
constexpr float MAX_SCALE = 1000;
constexpr float MAX_FONT_SIZE = 1000;

// The words carry their article because callers place them straight after "not" or "is" in a log
// sentence. The default case covers the three number kinds of the library: signed, unsigned and
// floating point.
const char* describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        case json::value_t::string:
            return "a text";
        case json::value_t::boolean:
            return "a bool";
        case json::value_t::binary:
            return "binary data";
        case json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

// Gives the name used in log lines: "ok" in quotes when named, (unnamed Button) when only the type
// is known, (unnamed) when neither is. The result is never empty, which build relies on, since it
// takes an empty parent name to mean the root.
std::string label(const std::string& name, const std::string& type) {
    if (!name.empty())
        return "\"" + name + "\"";
    return type.empty() ? std::string("(unnamed)") : "(unnamed " + type + ")";
}
}  // namespace

// The name is printed as given, so callers pass the result of label, which already has its quotes.
void LayoutWidgetBuilder::warn(const std::string& name, const std::string& what) const {
    logWarn("LayoutReader: %s: widget %s: %s", path_.c_str(), name.c_str(), what.c_str());
}

// --- field readers ------------------------------------------------------

const json* LayoutWidgetBuilder::field(const json& node, const char* key) const {
    auto found = node.find(key);
    // A JSON null counts as absent, so "size": null keeps the default and logs nothing.
    if (found == node.end() || found->is_null())
        return nullptr;
    // Points into the node itself, so it holds only while the JSON tree is alive and unchanged.
    return &*found;
}

// Only a real JSON bool passes; 0, 1 and "true" are logged and ignored. On false, out keeps its
// value.
bool LayoutWidgetBuilder::readBool(const json& node, const char* key, const std::string& name, bool& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    if (!value->is_boolean()) {
        warn(name,
             std::string("\"") + key + "\" should be true or false, not " + describe(*value) + "; ignored");
        return false;
    }
    out = value->get<bool>();
    return true;
}

// An empty text counts as present and good here; a caller that cannot use one must test for it, as
// readImage does.
bool LayoutWidgetBuilder::readString(const json& node, const char* key, const std::string& name,
                                     std::string& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    if (!value->is_string()) {
        warn(name, std::string("\"") + key + "\" should be a text, not " + describe(*value) + "; ignored");
        return false;
    }
    out = value->get<std::string>();
    return true;
}

// Both limits are inclusive. On false, out is untouched, so a caller can put its default there
// beforehand, as create does with the font size.
bool LayoutWidgetBuilder::readNumber(const json& node, const char* key, const std::string& name, float low,
                                     float high, float& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    if (!value->is_number()) {
        warn(name, std::string("\"") + key + "\" should be a number, not " + describe(*value) + "; ignored");
        return false;
    }
    // Checked as double before narrowing: a value such as 1e300 does not fit a float.
    double number = value->get<double>();
    if (!std::isfinite(number) || number < low || number > high) {
        warn(name, std::string("\"") + key + "\" is out of range; ignored");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Accepts a number by value, not by how it is written: 3.0 reads as 3, while 2.5 fails the floor
// test.
bool LayoutWidgetBuilder::readInteger(const json& node, const char* key, const std::string& name,
                                      long long low, long long high, int& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    if (!value->is_number()) {
        warn(name,
             std::string("\"") + key + "\" should be a whole number, not " + describe(*value) + "; ignored");
        return false;
    }
    // Compared as double first: a huge value must not reach an integer conversion.
    double number = value->get<double>();
    if (!std::isfinite(number) || number != std::floor(number) || number < static_cast<double>(low) ||
        number > static_cast<double>(high)) {
        warn(name, std::string("\"") + key + "\" should be a whole number in range; ignored");
        return false;
    }
    // Fits because callers pass limits within the range of int, the widest being INT32_MIN to
    // INT32_MAX. Wider limits would break this cast.
    out = static_cast<int>(number);
    return true;
}

// Takes both numbers or neither: with limits 0 and 100, [10, 200] is refused whole and out keeps
// its old value.
bool LayoutWidgetBuilder::readPair(const json& node, const char* key, const std::string& name, float low,
                                   float high, Vec2& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    // The order matters: the elements are indexed only after the list is known to hold two.
    bool shaped =
        value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number();
    if (!shaped) {
        warn(name, std::string("\"") + key + "\" should be a list of two numbers; ignored");
        return false;
    }
    double x = (*value)[0].get<double>();
    double y = (*value)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || x < low || x > high || y < low || y > high) {
        warn(name, std::string("\"") + key + "\" is out of range; ignored");
        return false;
    }
    out = Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// Stricter than readInteger: a channel must be written as an integer, so [255, 0, 0] passes and
// [255.0, 0, 0] does not. The colour is set only when all three channels are good.
bool LayoutWidgetBuilder::readColour(const json& node, const char* key, const std::string& name,
                                     Color3B& out) {
    const json* value = field(node, key);
    if (!value)
        return false;
    bool shaped = value->is_array() && value->size() == 3;
    int channels[3] = {0, 0, 0};
    // The flag is also the loop condition, so a value that is not a list of three is never indexed
    // and the first bad channel ends the loop.
    for (size_t i = 0; shaped && i < 3; ++i) {
        const json& channel = (*value)[i];
        // The type test comes first because get would throw on a text and cut the fraction off a
        // float.
        shaped =
            channel.is_number_integer() && channel.get<long long>() >= 0 && channel.get<long long>() <= 255;
        if (shaped)
            channels[i] = static_cast<int>(channel.get<long long>());
    }
    if (!shaped) {
        warn(name, std::string("\"") + key + "\" should be [r, g, b] with whole numbers 0 to 255; ignored");
        return false;
    }
    out = Color3B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                  static_cast<uint8_t>(channels[2]));
    return true;
}

// Reads a picture name and settles where it comes from. An explicit type wins; otherwise the
// sprite-frame cache decides. Whenever this returns true, type has been set.
bool LayoutWidgetBuilder::readImage(const json& node, const char* key, const char* typeKey,
                                    const std::string& name, std::string& image,
                                    Widget::TextureResType& type) {
    // An empty name returns false without a log line, but image has been overwritten by then, so
    // callers must use it only after true.
    if (!readString(node, key, name, image) || image.empty())
        return false;
    std::string kind;
    // A type that is missing, not a text or an unknown word ends up at the cache lookup below; the
    // last two are logged first.
    if (readString(node, typeKey, name, kind)) {
        if (kind == "plist") {
            type = Widget::TextureResType::PLIST;
            return true;
        }
        if (kind == "file") {
            type = Widget::TextureResType::LOCAL;
            return true;
        }
        warn(name, std::string("\"") + typeKey + "\" should be \"plist\" or \"file\", not \"" + kind +
                       "\"; deciding by the name");
    }
    // A name the sprite-frame cache knows is a frame; anything else a file.
    type = SpriteFrameCache::getInstance().findSpriteFrame(image) ? Widget::TextureResType::PLIST
                                                                  : Widget::TextureResType::LOCAL;
    return true;
}

// --- building -----------------------------------------------------------

void LayoutWidgetBuilder::loadSpriteSheets(const json& root) {
    const json* sheets = field(root, "spriteSheets");
    if (!sheets)
        return;
    if (!sheets->is_array()) {
        logWarn("LayoutReader: %s: \"spriteSheets\" should be a list of texts; ignored", path_.c_str());
        return;
    }
    // A bad entry costs only itself; the sheets after it are still loaded.
    for (const json& sheet : *sheets) {
        if (sheet.is_string()) {
            SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet.get<std::string>());
        } else {
            logWarn("LayoutReader: %s: a \"spriteSheets\" entry is %s, not a text; skipped", path_.c_str(),
                    describe(sheet));
        }
    }
}

Widget* LayoutWidgetBuilder::buildRoot(const json& root) {
    if (!root.is_object()) {
        logError("LayoutReader: %s: the root should be a widget object, not %s", path_.c_str(),
                 describe(root));
        return nullptr;
    }
    // Must come before build: readImage asks the cache which names are frames, so a frame whose
    // sheet is not loaded yet would be taken for a file.
    loadSpriteSheets(root);
    // The root has depth 0, and the empty parent name marks it as having no parent.
    return build(root, 0, "");
}

// Makes one widget with everything below it, or returns null after logging the reason. Only a bad
// node or a bad type drops the widget; other bad fields are skipped one by one.
Widget* LayoutWidgetBuilder::build(const json& node, int depth, const std::string& parentName) {
    const std::string where = parentName.empty() ? std::string("at the root") : "in " + parentName;
    if (!node.is_object()) {
        logWarn("LayoutReader: %s: a child %s is %s, not a widget object; skipped", path_.c_str(),
                where.c_str(), describe(node));
        return nullptr;
    }
    std::string rawName;
    // Name and type are fetched without readString, since its warning needs the label and the
    // label needs both of them.
    if (const json* value = field(node, "name"); value && value->is_string())
        rawName = value->get<std::string>();
    std::string type;
    if (const json* value = field(node, "type"); value && value->is_string())
        type = value->get<std::string>();
    const std::string name = label(rawName, type);
    // The complaint about the name waits until the label exists: a name of 5 on a Button is logged
    // under (unnamed Button).
    if (const json* value = field(node, "name"); value && !value->is_string()) {
        warn(name, std::string("\"name\" should be a text, not ") + describe(*value) + "; left unnamed");
    }
    // Three cases meet here: no type, an empty text, and a value that is not a text. Only the last
    // gets the wording that describes the value.
    if (type.empty()) {
        const json* value = field(node, "type");
        warn(name, value && !value->is_string() ? std::string("\"type\" should be a text, not ") +
                                                      describe(*value) + "; skipped with its children"
                                                : std::string("has no \"type\"; skipped with its children"));
        return nullptr;
    }
    Widget* widget = create(node, type, name);
    if (!widget) {
        warn(name, "has the unknown type \"" + type + "\"; skipped with its children");
        return nullptr;
    }
    // The widget gets the name as written, empty if there is none, without the quotes or
    // "(unnamed)" that label adds for the log.
    widget->setName(rawName);
    applyImages(widget, node, name);
    applyGeometry(widget, node, name);
    applyLook(widget, node, name);
    // The test is by class, not by the type text, so a widget whose class derives from Layout
    // takes the panel fields too.
    if (auto* panel = dynamic_cast<Layout*>(widget))
        applyPanel(panel, node, name);
    applyKindExtras(widget, node, name);
    addChildren(widget, node, depth, name);
    // Comes last, when size, inner size, direction and children are in place, so none of those
    // steps can shift the view afterwards.
    if (auto* scrollView = dynamic_cast<ScrollView*>(widget))
        scrollView->jumpToTop();
    return widget;
}

// Matches the type text exactly, case included; "Layout" and "Panel" are two words for the same
// widget. An unknown type gives null, which build logs.
Widget* LayoutWidgetBuilder::create(const json& node, const std::string& type, const std::string& name) {
    if (type == "Layout" || type == "Panel")
        return Layout::create();
    if (type == "ScrollView")
        return ScrollView::create();
    if (type == "Button")
        return Button::create();
    if (type == "ImageView")
        return ImageView::create();
    if (type == "LoadingBar")
        return LoadingBar::create();
    if (type == "Text" || type == "TextBMFont") {
        std::string text;
        std::string font;
        // The results are not checked: an absent or wrong text or font stays empty and the label
        // is still created.
        readString(node, "text", name, text);
        readString(node, "font", name, font);
        if (type == "TextBMFont")
            return TextBMFont::create(text, font);
        // Stays at 20 when "fontSize" is absent or refused: 0.5 lies below the minimum of 1, so it
        // is logged and 20 is used. A TextBMFont returns before this and never reads the field.
        float size = 20;
        readNumber(node, "fontSize", name, 1, MAX_FONT_SIZE, size);
        return Text::create(text, font, size);
    }
    return nullptr;
}

// Handles the kinds that load a picture; for others an "image" field is passed over without a log
// line. The variables are reused between reads, which works because each loader runs only after
// its own read succeeded.
void LayoutWidgetBuilder::applyImages(Widget* widget, const json& node, const std::string& name) {
    std::string image;
    auto type = Widget::TextureResType::LOCAL;
    if (auto* button = dynamic_cast<Button*>(widget)) {
        if (readImage(node, "image", "imageType", name, image, type))
            button->loadTextureNormal(image, type);
        // All three button pictures share one "imageType". Without it each name is looked up by
        // itself, so frames and files can be mixed on one button.
        if (readImage(node, "pressedImage", "imageType", name, image, type))
            button->loadTexturePressed(image, type);
        if (readImage(node, "disabledImage", "imageType", name, image, type))
            button->loadTextureDisabled(image, type);
        std::string title;
        // An empty title is applied too, unlike an empty picture name.
        if (readString(node, "text", name, title))
            button->setTitleText(title);
    } else if (auto* imageView = dynamic_cast<ImageView*>(widget)) {
        if (readImage(node, "image", "imageType", name, image, type))
            imageView->loadTexture(image, type);
    } else if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
        if (readImage(node, "image", "imageType", name, image, type))
            bar->loadTexture(image, type);
    }
}

void LayoutWidgetBuilder::applyGeometry(Widget* widget, const json& node, const std::string& name) {
    Vec2 pair;
    if (readPair(node, "size", name, 0, MAX_SIZE, pair)) {
        Size size(pair.x, pair.y);
        // For a Text the size sets the text area instead of the content size. A TextBMFont takes
        // neither, so its "size" is checked but has no effect.
        if (auto* text = dynamic_cast<Text*>(widget)) {
            text->setTextAreaSize(size);
        } else if (!dynamic_cast<TextBMFont*>(widget)) {
            // On a LoadingBar this ends the following of the picture, so a size in the file wins
            // over the picture's own.
            widget->setContentSize(size);
        }
    }
    if (readPair(node, "anchor", name, -MAX_ANCHOR, MAX_ANCHOR, pair))
        widget->setAnchorPoint(pair);
    if (readPair(node, "position", name, -MAX_COORDINATE, MAX_COORDINATE, pair))
        widget->setPosition(pair);
    int number = 0;
    if (readInteger(node, "z", name, INT32_MIN, INT32_MAX, number))
        widget->setLocalZOrder(number);
    if (readInteger(node, "tag", name, INT32_MIN, INT32_MAX, number))
        widget->setTag(number);
    float scalar = 0;
    // The kind of value picks the reader: 2 scales both axes, [1, 2] sets x and y apart. The
    // number test comes first so that a plain number does not draw the pair reader's complaint; a
    // text falls through to that reader and is logged there.
    if (const json* scale = field(node, "scale"); scale && scale->is_number()) {
        if (readNumber(node, "scale", name, -MAX_SCALE, MAX_SCALE, scalar))
            widget->setScale(scalar);
    } else if (readPair(node, "scale", name, -MAX_SCALE, MAX_SCALE, pair)) {
        widget->setScaleX(pair.x);
        widget->setScaleY(pair.y);
    }
    if (readNumber(node, "rotation", name, -MAX_COORDINATE, MAX_COORDINATE, scalar))
        widget->setRotation(scalar);
}

// One flag serves all the reads; a setter is called only when its own field was good, so absent
// fields leave the widget's own state alone.
void LayoutWidgetBuilder::applyLook(Widget* widget, const json& node, const std::string& name) {
    bool flag = false;
    if (readBool(node, "visible", name, flag))
        widget->setVisible(flag);
    if (readBool(node, "enabled", name, flag))
        widget->setEnabled(flag);
    if (readBool(node, "touchEnabled", name, flag))
        widget->setTouchEnabled(flag);
    if (readBool(node, "cascadeOpacity", name, flag))
        widget->setCascadeOpacityEnabled(flag);
    // The "colour" spelling wins when both are present, even if its value is wrong: the other is
    // then not tried. A null there counts as absent, so the "color" spelling is read.
    const char* cascadeColourKey = field(node, "cascadeColour") ? "cascadeColour" : "cascadeColor";
    if (readBool(node, cascadeColourKey, name, flag))
        widget->setCascadeColorEnabled(flag);
    int opacity = 0;
    // The limits 0 to 255 are what lets the cast to uint8_t keep the value.
    if (readInteger(node, "opacity", name, 0, 255, opacity))
        widget->setOpacity(static_cast<uint8_t>(opacity));
    Color3B colour;
    const char* colourKey = field(node, "colour") ? "colour" : "color";
    if (readColour(node, colourKey, name, colour))
        widget->setColor(colour);
}

void LayoutWidgetBuilder::applyPanel(Layout* panel, const json& node, const std::string& name) {
    Color3B colour;
    const char* colourKey = field(node, "backgroundColour") ? "backgroundColour" : "backgroundColor";
    if (readColour(node, colourKey, name, colour)) {
        // The fill is switched to solid only along with a good colour; "backgroundOpacity" alone
        // sets the opacity but does not turn the fill on.
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(colour);
    }
    int opacity = 0;
    if (readInteger(node, "backgroundOpacity", name, 0, 255, opacity))
        panel->setBackGroundColorOpacity(static_cast<uint8_t>(opacity));
    std::string image;
    auto type = Widget::TextureResType::LOCAL;
    if (readImage(node, "backgroundImage", "backgroundImageType", name, image, type))
        panel->setBackGroundImage(image, type);
    if (readInteger(node, "backgroundImageOpacity", name, 0, 255, opacity))
        panel->setBackGroundImageOpacity(static_cast<uint8_t>(opacity));
    bool flag = false;
    if (readBool(node, "clipping", name, flag))
        panel->setClippingEnabled(flag);
}

// Reads fields that belong to one kind. "direction" has different words for a scroll view and a
// loading bar, so each branch checks its own list.
void LayoutWidgetBuilder::applyKindExtras(Widget* widget, const json& node, const std::string& name) {
    std::string direction;
    if (auto* scrollView = dynamic_cast<ScrollView*>(widget)) {
        Vec2 pair;
        if (readPair(node, "innerSize", name, 0, MAX_SIZE, pair))
            scrollView->setInnerContainerSize(Size(pair.x, pair.y));
        bool flag = false;
        if (readBool(node, "bounce", name, flag))
            scrollView->setBounceEnabled(flag);
        if (readString(node, "direction", name, direction)) {
            if (direction == "vertical") {
                scrollView->setDirection(ScrollView::Direction::VERTICAL);
            } else if (direction == "horizontal") {
                scrollView->setDirection(ScrollView::Direction::HORIZONTAL);
            } else if (direction == "both") {
                scrollView->setDirection(ScrollView::Direction::BOTH);
            } else if (direction == "none") {
                scrollView->setDirection(ScrollView::Direction::NONE);
            } else {
                // The words are matched exactly, so "Vertical" lands here and the direction stays
                // as it was.
                warn(name, "\"direction\" \"" + direction +
                               "\" is not vertical, horizontal, both or none; ignored");
            }
        }
    } else if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
        float percent = 0;
        // Refuses what setPercent would clamp: 120 in a file is logged and ignored, not shown as a
        // full bar.
        if (readNumber(node, "percent", name, 0, 100, percent))
            bar->setPercent(percent);
        if (readString(node, "direction", name, direction)) {
            if (direction == "left") {
                bar->setDirection(LoadingBar::Direction::LEFT);
            } else if (direction == "right") {
                bar->setDirection(LoadingBar::Direction::RIGHT);
            } else {
                warn(name, "\"direction\" \"" + direction + "\" is not left or right; ignored");
            }
        }
    }
}

void LayoutWidgetBuilder::addChildren(Widget* widget, const json& node, int depth, const std::string& name) {
    const json* children = field(node, "children");
    if (!children)
        return;
    if (!children->is_array()) {
        warn(name, std::string("\"children\" should be a list, not ") + describe(*children) + "; ignored");
        return;
    }
    // Returns before the depth test, so an empty list on a widget at the deepest level logs
    // nothing.
    if (children->empty())
        return;
    // Bounds the recursion between build and addChildren. With the root at depth 0, widgets at
    // MAX_DEPTH are still built, but their children are not.
    if (depth + 1 > LayoutReader::MAX_DEPTH) {
        warn(name, "has children nested deeper than " + std::to_string(LayoutReader::MAX_DEPTH) +
                       " levels; they are skipped");
        return;
    }
    for (const json& child : *children) {
        // A null child was already logged by build; the rest are added in file order.
        if (Widget* built = build(child, depth + 1, name))
            widget->addChild(built);
    }
}

}  // namespace engine::ui
