#pragma once
// The bitmap font every label of the game is made with (a downloaded
// replacement, when there is one, is chosen by Common::createWithFont).

constexpr const char* GAME_FONT = "fonts/zorval65.fnt";
