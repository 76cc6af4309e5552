#pragma once
// What an armature export holds, once read: armatures by name, each with a
// size and its movements in export order.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct FrameEventData {
    int frame = 0;
    std::string name;
};

struct MovementData {
    std::string name;
    int duration = 1;      // frames of one run
    float frameRate = 30;  // frames per second
    bool loop = false;
    std::vector<FrameEventData> events;  // by ascending frame, export order for equal frames
    std::vector<std::string> frames;     // pictures shown in turn over one run; may be empty

    float getRunSeconds() const { return static_cast<float>(duration) / frameRate; }
};

struct ArmatureData {
    std::string name;
    Size size;
    // Where in the armature's box the pictures are drawn; an empty size means
    // over the whole box. A loading screen's spinner keeps its own size in the
    // middle of a box as large as the screen.
    Rect pictureRect;
    // A solid fill of the whole box under the pictures, when there is one.
    bool hasBackground = false;
    Color3B background = Color3B::BLACK;
    std::vector<MovementData> movements;

    // Null when there is no movement of that name.
    const MovementData* findMovement(const std::string& movementName) const {
        for (const MovementData& movement : movements) {
            if (movement.name == movementName)
                return &movement;
        }
        return nullptr;
    }
};

}  // namespace engine
