#pragma once
// The sound effects the game's code plays, by their ids in "sounds.plist".
// Story lines name further ids from the settings table; these are the ones
// the code itself chooses, so every caller means the same sound by a name.

// A close button.
constexpr int SE_CLOSE = 20;
// A press or a confirmation.
constexpr int SE_PRESS = 21;
// A refusal: too little count or game money, locked or unavailable.
constexpr int SE_REFUSE = 22;
// A class released; stopped when the release animation ends.
constexpr int SE_CLASS_RELEASE = 25;
// A tap on the tap target.
constexpr int SE_TAP = 26;
// The flower's level-up; stopped when its flash ends.
constexpr int SE_FLOWER_LEVEL_UP = 27;
// A guest arrives, and with it the home tab's badge.
constexpr int SE_GUEST_ARRIVAL = 28;
