// Every key the game saves, overwritten with values no version of the game
// writes (another kind, junk, empty, a megabyte of text, the limits of the
// integer kinds, not-a-number, infinity, huge indexes), then launched and
// played everywhere under the sanitizers. One CTest entry per key.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "FaultTour.h"
#include "GameHarness.h"
#include "core/SavedKeys.h"
#include "engine/storage/UserDefault.h"

namespace {

using Store = engine::UserDefault;

// One bad value: `name` labels it in the failure trace, and `write` stores it under whatever key
// it is given. The setter it calls decides the stored kind, so a key can receive a kind the game
// does not use for it.
struct HostileValue {
    const char* name;
    std::function<void(Store&, const char*)> write;
};

// The number is captured by copy, so the returned function can be kept and called after this call
// has ended. The 32-bit limits go through the 64-bit setter as well.
std::function<void(Store&, const char*)> integer(int64_t value) {
    return [value](Store& store, const char* key) { store.setInteger64ForKey(key, value); };
}
std::function<void(Store&, const char*)> real(double value) {
    return [value](Store& store, const char* key) { store.setDoubleForKey(key, value); };
}
std::function<void(Store&, const char*)> text(std::string value) {
    return [value](Store& store, const char* key) { store.setStringForKey(key, value); };
}

// Built on the first call and then shared by every round of the test. There are 18 values: seven
// integers, four reals and seven texts, the longest of them 1 << 20 = 1048576 digits.
const std::vector<HostileValue>& hostileValues() {
    static const std::vector<HostileValue> values = {
        {"zero", integer(0)},
        {"minus_one", integer(-1)},
        {"int32_max", integer(std::numeric_limits<int32_t>::max())},
        {"int32_min", integer(std::numeric_limits<int32_t>::min())},
        {"int64_max", integer(std::numeric_limits<int64_t>::max())},
        {"int64_min", integer(std::numeric_limits<int64_t>::min())},
        {"huge_index", integer(99999999)},
        {"real_nan", real(std::nan(""))},
        {"real_inf", real(std::numeric_limits<double>::infinity())},
        {"real_minus_inf", real(-std::numeric_limits<double>::infinity())},
        {"real_huge", real(1e308)},
        {"text_empty", text("")},
        {"text_junk", text("junk \x01\xff")},
        {"text_nan", text("nan")},
        {"text_inf", text("inf")},
        {"text_minus_one", text("-1")},
        {"text_past_int64", text("99999999999999999999999")},
        {"text_one_megabyte", text(std::string(1 << 20, '7'))},
    };
    return values;
}

// Both ends are included: first 0 and last 2 give three keys. `first` must not be above `last`,
// because savedKeys takes the front of each list.
std::vector<std::string> indexed(std::string (*key)(int), int first, int last) {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) {
        keys.push_back(key(n));
    }
    return keys;
}

// Every key the game writes: the plain ones and every indexed family at its
// first and last index (and the middle ones for short families).
std::vector<std::string> savedKeys() {
    std::vector<std::string> keys = {
        "background_time", "before_bgm_id", "bgm_on", "boost_time", "chat_key", "current_count",
        "daily_free_roulette_date", "daily_roulette_count", "did_finish_launching", "fecundity",
        "fecundity_level", "flower_exp", "flower_guest_count", "flower_help_dialog", "flower_level",
        "flower_tutorial_end", "game_start_time", "guest_gohome_sec", "guest_now", "guest_schedule_sec",
        "highest_count", "is_boost_key", "is_roulette_boost", "is_roulette_help_dialog",
        "item_count_game_money", "notice_on", "offline_progress_granted", "play_bgm_id", "raid_count",
        "reincarnation", "reincarnation_possible", "release_roulette", "roulette_mag", "roulette_sec",
        "se_on", "show_app_release_dialog", "show_ending", "show_epilogue", "show_line_dress_dialog",
        "show_opening_talk", "show_prologue", "show_recollection", "show_twitter_dialog", "tab_batch_class",
        "tab_batch_flower", "tab_batch_home", "tab_batch_record", "tab_batch_shop", "tap_count",
        "tap_fecundity_count", "total_count", "tutorial_end", "will_enter_foreground",
        "will_enter_hide_guest",
        // Handles of the last play of each sound effect.
        "20", "21", "22", "25", "26", "27", "28"};
    const std::vector<std::vector<std::string>> families = {
        indexed(SavedKeys::classCount, 1, 10),     indexed(SavedKeys::classItem, 1, 10),
        indexed(SavedKeys::classPicture, 1, 10),   indexed(SavedKeys::classRelease, 1, 10),
        indexed(SavedKeys::classMemo, 1, 10),      indexed(SavedKeys::showClassScenario, 1, 10),
        indexed(SavedKeys::boostCount, 0, 2),      indexed(SavedKeys::guestClassItem, 0, 1),
        indexed(SavedKeys::guestDatetime, 0, 1),   indexed(SavedKeys::guestNoticeTime, 1, 5),
        indexed(SavedKeys::flowerGuestPos, 0, 19), indexed(SavedKeys::flowerGuestTap, 0, 19),
    };
    for (const auto& family : families) {
        keys.push_back(family.front());
        // Short families go in whole, longer ones by their two ends. Boost counts 0 to 2 give all
        // three keys, while guest notice times 1 to 5 give only 1 and 5. The front is already in
        // the list, so the insert starts one past it.
        if (family.size() <= 3) {
            keys.insert(keys.end(), family.begin() + 1, family.end());
        } else {
            keys.push_back(family.back());
        }
    }
    return keys;
}

class HostileSavedValue : public ::testing::TestWithParam<std::string> {};

// Plays one key through all the hostile values in turn. Each value costs two launches and a full
// tour, so the time-out of an entry has to cover 18 such rounds.
TEST_P(HostileSavedValue, LaunchesAndPlaysEverywhere) {
    const std::string& key = GetParam();
    for (const HostileValue& value : hostileValues()) {
        SCOPED_TRACE(value.name);
        // A new harness for each value, so that the state left by one round is not carried into
        // the next.
        GameHarness game;
        game.launch();
        fault_tour::writePlayedState(game.store());
        // Written after the played state, which sets some of the same keys: in the other order
        // "total_count", for example, would be back at "223456.000000" before the game read it.
        // The flush and the restart then make a fresh launch load the bad value.
        value.write(game.store(), key.c_str());
        game.store().flush();
        game.restart();
        fault_tour::playEverywhere(game);
        // A fatal failure inside a called function ends only that function, so the loop has to ask
        // for it and stop before the next value.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// The key itself is the test name, so keys must be unique and made of letters, digits and
// underscores only, as GoogleTest demands of parameter names. A key listed twice, or one with a
// slash, would stop the tests from being registered.
std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, HostileSavedValue, ::testing::ValuesIn(savedKeys()), testName);

}  // namespace

// The walk the hostile values are played through reaches every tab and
// opens dialogs on a sound save, so a clean pass above means something.
TEST(FaultTour, ReachesEveryTabAndOpensDialogsOnASoundSave) {
    GameHarness game;
    game.launch();
    fault_tour::writePlayedState(game.store());
    game.restart();
    const fault_tour::TourRecord record = fault_tour::playEverywhere(game);
    // An exact match: a tab that was not reached leaves its id out, and an unexpected scene adds
    // one.
    EXPECT_EQ(record.scenes, (std::set<int>{1, 2, 3, 4, 5}));
    // The tour lists 27 buttons over all its visits, and taps that close dialogs count too, so 15
    // leaves room for buttons that this save does not show.
    EXPECT_GE(record.taps, 15);
}
