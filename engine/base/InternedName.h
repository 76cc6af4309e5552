#pragma once
// Names of pictures, frames and fonts, each kept once for the life of the
// process. A sprite or label holds a reference to the kept text instead of a
// copy of its own, so making letters and bubbles copies no names. The names
// are those of the game's assets (and the few missing ones asked for), so the
// table does not grow with play time.

#include <string>
#include <string_view>

namespace engine {

// The kept copy of `name`, valid until the process ends; "" for an empty name.
const std::string& internedName(std::string_view name);

}  // namespace engine
