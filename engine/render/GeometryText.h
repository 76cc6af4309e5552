#pragma once
// The brace texts of sprite-sheet property lists: "{x,y}", "{w,h}" and
// "{{x,y},{w,h}}". Blanks are allowed around the numbers; anything else, and
// numbers that are not finite, make the text invalid.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

bool parsePointText(const std::string& text, Vec2& out);
bool parseSizeText(const std::string& text, Size& out);
bool parseRectText(const std::string& text, Rect& out);

}  // namespace engine
