#pragma once
// Names of every key of the saved state, so that a key's text is written once
// and a misspelt key fails to build instead of silently reading a default.
// Most indexes are two-digit ("class01_count"); a few keys written by earlier
// versions use plain decimal ("class1_release") and must stay that way for
// existing saves to load. Build every indexed key here; no code formats them
// by hand.

#include <string>

#include "core/IndexedName.h"

namespace SavedKeys {

// Every key below is on disk in existing saves: its text never changes.

// Counts and production: decimal text, read through core/CountArithmetic.
constexpr const char* CURRENT_COUNT = "current_count";
constexpr const char* TOTAL_COUNT = "total_count";
constexpr const char* HIGHEST_COUNT = "highest_count";
constexpr const char* FECUNDITY = "fecundity";
constexpr const char* TAP_COUNT = "tap_count";
constexpr const char* TAP_FECUNDITY_COUNT = "tap_fecundity_count";
constexpr const char* FECUNDITY_LEVEL = "fecundity_level";

// Boosts and the bonus wheel.
constexpr const char* IS_BOOST_KEY = "is_boost_key";
constexpr const char* BOOST_TIME = "boost_time";
constexpr const char* IS_ROULETTE_BOOST = "is_roulette_boost";
constexpr const char* ROULETTE_MAG = "roulette_mag";
constexpr const char* ROULETTE_SEC = "roulette_sec";
constexpr const char* RELEASE_ROULETTE = "release_roulette";
constexpr const char* DAILY_FREE_ROULETTE_DATE = "daily_free_roulette_date";
constexpr const char* DAILY_ROULETTE_COUNT = "daily_roulette_count";
constexpr const char* IS_ROULETTE_HELP_DIALOG = "is_roulette_help_dialog";

// Guests, visits and time away.
constexpr const char* GUEST_NOW = "guest_now";
constexpr const char* GUEST_SCHEDULE_SEC = "guest_schedule_sec";
constexpr const char* GUEST_GOHOME_SEC = "guest_gohome_sec";
constexpr const char* RAID_COUNT = "raid_count";
constexpr const char* BACKGROUND_TIME = "background_time";
constexpr const char* WILL_ENTER_FOREGROUND = "will_enter_foreground";
constexpr const char* WILL_ENTER_HIDE_GUEST = "will_enter_hide_guest";
constexpr const char* FLOWER_GUEST_COUNT = "flower_guest_count";

// Progression and story. The notifications "tutorial_end" and
// "reincarnation" share these texts but are not keys.
constexpr const char* TUTORIAL_END = "tutorial_end";
constexpr const char* SHOW_OPENING_TALK = "show_opening_talk";
constexpr const char* SHOW_PROLOGUE = "show_prologue";
constexpr const char* SHOW_RECOLLECTION = "show_recollection";
constexpr const char* SHOW_ENDING = "show_ending";
constexpr const char* SHOW_EPILOGUE = "show_epilogue";
constexpr const char* REINCARNATION = "reincarnation";
constexpr const char* REINCARNATION_POSSIBLE = "reincarnation_possible";
constexpr const char* FLOWER_LEVEL = "flower_level";
constexpr const char* FLOWER_EXP = "flower_exp";
constexpr const char* FLOWER_TUTORIAL_END = "flower_tutorial_end";
constexpr const char* FLOWER_HELP_DIALOG = "flower_help_dialog";
constexpr const char* CHAT_KEY = "chat_key";

// Settings and sound.
constexpr const char* BGM_ON = "bgm_on";
constexpr const char* SE_ON = "se_on";
constexpr const char* NOTICE_ON = "notice_on";
constexpr const char* PLAY_BGM_ID = "play_bgm_id";
constexpr const char* BEFORE_BGM_ID = "before_bgm_id";

// Badges on the tabs ("batch" is how the first version spelled it).
constexpr const char* TAB_BATCH_HOME = "tab_batch_home";
constexpr const char* TAB_BATCH_FLOWER = "tab_batch_flower";
constexpr const char* TAB_BATCH_CLASS = "tab_batch_class";
constexpr const char* TAB_BATCH_SHOP = "tab_batch_shop";
constexpr const char* TAB_BATCH_RECORD = "tab_batch_record";

// One-time dialogs and the launch.
constexpr const char* SHOW_APP_RELEASE_DIALOG = "show_app_release_dialog";
constexpr const char* SHOW_LINE_DRESS_DIALOG = "show_line_dress_dialog";
constexpr const char* SHOW_TWITTER_DIALOG = "show_twitter_dialog";
constexpr const char* DID_FINISH_LAUNCHING = "did_finish_launching";
constexpr const char* GAME_START_TIME = "game_start_time";

// The game money's category in ItemCountStore, which prefixes it into the
// key it saves.
constexpr const char* GAME_MONEY_CATEGORY = "game_money";

namespace detail {
inline std::string format(const char* pattern, int index) {
    return indexedName(pattern, index);
}
}  // namespace detail

// Classes 1 to 10.
inline std::string classCount(int n) {
    return detail::format("class%02d_count", n);
}
inline std::string classItem(int n) {
    return detail::format("class%02d_item", n);
}
inline std::string classPicture(int n) {
    return detail::format("class%02d_picture", n);
}
inline std::string classRelease(int n) {
    return detail::format("class%d_release", n);
}
inline std::string classMemo(int n) {
    return detail::format("class_memo%d", n);
}
inline std::string showClassScenario(int n) {
    return detail::format("show_class_scenario%d", n);
}

// Boost items 0 to 2.
inline std::string boostCount(int i) {
    return detail::format("boost%02d_count", i);
}

// Visit records 0 up to "raid_count".
inline std::string guestClassItem(int n) {
    return detail::format("guest_class_item_%02d", n);
}
inline std::string guestDatetime(int n) {
    return detail::format("guest_datetime_%02d", n);
}
// Planned visits 1 to 5.
inline std::string guestNoticeTime(int n) {
    return detail::format("guest_notice_time_%02d", n);
}

// Flower-guest slots 0 to 19.
inline std::string flowerGuestPos(int i) {
    return detail::format("flower_guest_pos%d", i);
}
inline std::string flowerGuestTap(int i) {
    return detail::format("flower_guest_tap%d", i);
}

// Handle of the last play of a sound effect, keyed by the effect id ("21").
inline std::string soundEffectHandle(int id) {
    return std::to_string(id);
}

}  // namespace SavedKeys
