#pragma once
// The paging arrows of the memo and help dialogs: an armature ("LeftArrow" or
// "RightArrow") carrying an invisible touch button, so a hidden arrow cannot
// be touched.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Armature;
class Node;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace paging {

constexpr float ARROW_Y_OFFSET = 20;
constexpr float LEFT_ARROW_X = 40;
// As far in from the right edge as the left arrow from the left one: 10
// would put a third of the 60 px arrow outside its dialog's frame.
constexpr float RIGHT_ARROW_INSET = LEFT_ARROW_X;

// Adds the arrow of `exportFile` / `armatureName` to the panel and returns its
// touch button; the arrow itself goes to `arrowOut`.
engine::ui::Button* addArrow(engine::Node* panel, const char* exportFile, const char* armatureName,
                             const engine::Vec2& position, bool visible, engine::Armature** arrowOut);

struct ArrowPair {
    engine::Armature* left = nullptr;
    engine::Armature* right = nullptr;
    engine::ui::Button* leftTouch = nullptr;
    engine::ui::Button* rightTouch = nullptr;
};

// Both arrows at the panel's sides, the left one hidden (the first page shows),
// named `namePrefix` + "LeftArrow" / "RightArrow".
ArrowPair addArrowPair(engine::Node* panel, const std::string& namePrefix);

}  // namespace paging
