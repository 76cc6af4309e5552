#pragma once
// How lines sit in a label's box.

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace engine
