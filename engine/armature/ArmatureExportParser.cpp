#include "engine/armature/ArmatureExportParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

using nlohmann::json;

namespace {
constexpr double MAX_SIZE = 100000;
constexpr double MAX_DURATION = 1000000;
constexpr double MAX_FRAME_RATE = 1000;

// Thrown and caught inside this file only, to leave deep checks at the first fault.
struct Fault {
    std::string what;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Fault{where + ": " + what};
}

const json* optional(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const json& required(const json& object, const char* key, const std::string& where) {
    const json* value = optional(object, key);
    if (!value)
        fail(where, std::string("\"") + key + "\" is missing");
    return *value;
}

std::string text(const json& value, const std::string& where, const char* key) {
    if (!value.is_string())
        fail(where, std::string("\"") + key + "\" should be a text");
    return value.get<std::string>();
}

double number(const json& value, const std::string& where, const char* key, double low, double high,
              bool whole) {
    if (!value.is_number())
        fail(where, std::string("\"") + key + "\" should be a number");
    double n = value.get<double>();
    if (!std::isfinite(n) || n < low || n > high || (whole && n != std::floor(n))) {
        fail(where, std::string("\"") + key + "\" is out of range");
    }
    return n;
}

MovementData readMovement(const json& node, const std::string& armatureWhere) {
    if (!node.is_object())
        fail(armatureWhere, "a movement should be an object");
    MovementData movement;
    movement.name = text(required(node, "name", armatureWhere + ", a movement"), armatureWhere, "name");
    const std::string where = armatureWhere + ", movement \"" + movement.name + "\"";
    movement.duration =
        static_cast<int>(number(required(node, "duration", where), where, "duration", 1, MAX_DURATION, true));
    if (const json* rate = optional(node, "frameRate")) {
        movement.frameRate = static_cast<float>(number(*rate, where, "frameRate", 0, MAX_FRAME_RATE, false));
        if (!(movement.frameRate > 0))
            fail(where, "\"frameRate\" should be above 0");
    }
    if (const json* loop = optional(node, "loop")) {
        if (!loop->is_boolean())
            fail(where, "\"loop\" should be true or false");
        movement.loop = loop->get<bool>();
    }
    if (const json* events = optional(node, "events")) {
        if (!events->is_array())
            fail(where, "\"events\" should be a list");
        for (const json& event : *events) {
            if (!event.is_object())
                fail(where, "an event should be an object");
            FrameEventData data;
            data.frame = static_cast<int>(number(required(event, "frame", where + ", an event"), where,
                                                 "frame", 0, movement.duration, true));
            data.name = text(required(event, "name", where + ", an event"), where, "name");
            movement.events.push_back(std::move(data));
        }
        std::stable_sort(movement.events.begin(), movement.events.end(),
                         [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    }
    if (const json* frames = optional(node, "frames")) {
        if (!frames->is_array())
            fail(where, "\"frames\" should be a list of texts");
        for (const json& frame : *frames)
            movement.frames.push_back(text(frame, where, "frames"));
    }
    return movement;
}

// [x, y, w, h] inside the armature's box of `size`, with w and h above 0.
Rect readPictureRect(const json& value, const Size& size, const std::string& where) {
    if (!value.is_array() || value.size() != 4)
        fail(where, "\"pictureRect\" should be [x, y, w, h]");
    const float x = static_cast<float>(number(value[0], where, "pictureRect", 0, MAX_SIZE, false));
    const float y = static_cast<float>(number(value[1], where, "pictureRect", 0, MAX_SIZE, false));
    const float w = static_cast<float>(number(value[2], where, "pictureRect", 0, MAX_SIZE, false));
    const float h = static_cast<float>(number(value[3], where, "pictureRect", 0, MAX_SIZE, false));
    if (!(w > 0 && h > 0))
        fail(where, "\"pictureRect\" should have a width and a height above 0");
    if (x + w > size.width || y + h > size.height)
        fail(where, "\"pictureRect\" reaches outside the armature's \"size\"");
    return Rect(x, y, w, h);
}

Color3B readColour(const json& value, const std::string& where, const char* key) {
    if (!value.is_array() || value.size() != 3)
        fail(where, std::string("\"") + key + "\" should be [r, g, b]");
    return Color3B(static_cast<uint8_t>(number(value[0], where, key, 0, 255, true)),
                   static_cast<uint8_t>(number(value[1], where, key, 0, 255, true)),
                   static_cast<uint8_t>(number(value[2], where, key, 0, 255, true)));
}

ArmatureData readArmature(const json& node) {
    if (!node.is_object())
        fail("\"armatures\"", "an armature should be an object");
    ArmatureData armature;
    armature.name = text(required(node, "name", "an armature"), "an armature", "name");
    if (armature.name.empty())
        fail("an armature", "\"name\" is empty");
    const std::string where = "armature \"" + armature.name + "\"";
    if (const json* size = optional(node, "size")) {
        if (!size->is_array() || size->size() != 2)
            fail(where, "\"size\" should be [w, h]");
        armature.size = Size(static_cast<float>(number((*size)[0], where, "size", 0, MAX_SIZE, false)),
                             static_cast<float>(number((*size)[1], where, "size", 0, MAX_SIZE, false)));
    }
    if (const json* rect = optional(node, "pictureRect"))
        armature.pictureRect = readPictureRect(*rect, armature.size, where);
    if (const json* colour = optional(node, "backgroundColour")) {
        armature.background = readColour(*colour, where, "backgroundColour");
        armature.hasBackground = true;
    }
    const json& movements = required(node, "movements", where);
    if (!movements.is_array() || movements.empty())
        fail(where, "\"movements\" should be a list of at least one");
    std::unordered_set<std::string> names;
    for (const json& movementNode : movements) {
        MovementData movement = readMovement(movementNode, where);
        if (!names.insert(movement.name).second)
            fail(where, "movement \"" + movement.name + "\" appears twice");
        armature.movements.push_back(std::move(movement));
    }
    return armature;
}
}  // namespace

bool ArmatureExportParser::parse(const std::string& source, std::vector<ArmatureData>& out,
                                 std::string& error) {
    out.clear();
    try {
        json document = json::parse(source);
        if (!document.is_object())
            fail("the file", "the top level should be an object");
        const json& list = required(document, "armatures", "the file");
        if (!list.is_array() || list.empty())
            fail("the file", "\"armatures\" should be a list of at least one");
        std::vector<ArmatureData> read;
        std::unordered_set<std::string> names;
        for (const json& node : list) {
            ArmatureData armature = readArmature(node);
            if (!names.insert(armature.name).second)
                fail("the file", "armature \"" + armature.name + "\" appears twice");
            read.push_back(std::move(armature));
        }
        out = std::move(read);
        return true;
    } catch (const Fault& fault) {
        error = fault.what;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace engine
