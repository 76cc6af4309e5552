/*
 * Pins down the names under which progress is saved, and the starting state of the two objects
 * that hold game values. The key tests compare the builders and constants of SavedKeys with
 * literal texts, so a changed text fails here before it can cut players off from their saves. The
 * remaining tests use CoreFixture for an empty store: they check that ItemCountStore writes
 * through to disk at once and that a new GameManager has its expected initial values.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/GameManager.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "engine/storage/UserDefault.h"

using engine::UserDefault;

using SavedStateTest = CoreFixture;

// The builders do not share one number format, and the table keeps the differences. Class 1 is
// class01_count but class1_release, memo and scenario numbers are unpadded too, and boosts and
// most guest keys use two digits. Making them uniform would lose the values saved under the old
// names.
TEST(SavedKeys, IndexedKeyNames) {
    // The actual key is held as a std::string because the builders return temporaries; a plain
    // pointer into one would dangle once the table is built.
    struct Case {
        std::string actual;
        const char* expected;
    };
    const Case cases[] = {
        {SavedKeys::classCount(1), "class01_count"},
        {SavedKeys::classCount(10), "class10_count"},
        {SavedKeys::classItem(3), "class03_item"},
        {SavedKeys::classPicture(10), "class10_picture"},
        {SavedKeys::classRelease(1), "class1_release"},
        {SavedKeys::classRelease(10), "class10_release"},
        {SavedKeys::classMemo(2), "class_memo2"},
        {SavedKeys::showClassScenario(7), "show_class_scenario7"},
        {SavedKeys::boostCount(0), "boost00_count"},
        {SavedKeys::guestClassItem(0), "guest_class_item_00"},
        {SavedKeys::guestDatetime(12), "guest_datetime_12"},
        {SavedKeys::guestNoticeTime(5), "guest_notice_time_05"},
        {SavedKeys::flowerGuestPos(0), "flower_guest_pos0"},
        {SavedKeys::flowerGuestTap(19), "flower_guest_tap19"},
        {SavedKeys::soundEffectHandle(21), "21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Existing saves hold these texts: a name may change, its text never.
TEST(SavedKeys, KeyTextsAsSavesHoldThem) {
    // Plain pointers are enough here, since the constants last as long as the program.
    struct Case {
        const char* actual;
        const char* expected;
    };
    const Case cases[] = {
        {SavedKeys::CURRENT_COUNT, "current_count"},
        {SavedKeys::TOTAL_COUNT, "total_count"},
        {SavedKeys::HIGHEST_COUNT, "highest_count"},
        {SavedKeys::FECUNDITY, "fecundity"},
        {SavedKeys::TAP_COUNT, "tap_count"},
        {SavedKeys::TAP_FECUNDITY_COUNT, "tap_fecundity_count"},
        {SavedKeys::FECUNDITY_LEVEL, "fecundity_level"},
        {SavedKeys::IS_BOOST_KEY, "is_boost_key"},
        {SavedKeys::BOOST_TIME, "boost_time"},
        {SavedKeys::IS_ROULETTE_BOOST, "is_roulette_boost"},
        {SavedKeys::ROULETTE_MAG, "roulette_mag"},
        {SavedKeys::ROULETTE_SEC, "roulette_sec"},
        {SavedKeys::RELEASE_ROULETTE, "release_roulette"},
        {SavedKeys::DAILY_FREE_ROULETTE_DATE, "daily_free_roulette_date"},
        {SavedKeys::DAILY_ROULETTE_COUNT, "daily_roulette_count"},
        {SavedKeys::IS_ROULETTE_HELP_DIALOG, "is_roulette_help_dialog"},
        {SavedKeys::GUEST_NOW, "guest_now"},
        {SavedKeys::GUEST_SCHEDULE_SEC, "guest_schedule_sec"},
        {SavedKeys::GUEST_GOHOME_SEC, "guest_gohome_sec"},
        {SavedKeys::RAID_COUNT, "raid_count"},
        {SavedKeys::BACKGROUND_TIME, "background_time"},
        {SavedKeys::WILL_ENTER_FOREGROUND, "will_enter_foreground"},
        {SavedKeys::WILL_ENTER_HIDE_GUEST, "will_enter_hide_guest"},
        {SavedKeys::FLOWER_GUEST_COUNT, "flower_guest_count"},
        {SavedKeys::TUTORIAL_END, "tutorial_end"},
        {SavedKeys::SHOW_OPENING_TALK, "show_opening_talk"},
        {SavedKeys::SHOW_PROLOGUE, "show_prologue"},
        {SavedKeys::SHOW_RECOLLECTION, "show_recollection"},
        {SavedKeys::SHOW_ENDING, "show_ending"},
        {SavedKeys::SHOW_EPILOGUE, "show_epilogue"},
        {SavedKeys::REINCARNATION, "reincarnation"},
        {SavedKeys::REINCARNATION_POSSIBLE, "reincarnation_possible"},
        {SavedKeys::FLOWER_LEVEL, "flower_level"},
        {SavedKeys::FLOWER_EXP, "flower_exp"},
        {SavedKeys::FLOWER_TUTORIAL_END, "flower_tutorial_end"},
        {SavedKeys::FLOWER_HELP_DIALOG, "flower_help_dialog"},
        {SavedKeys::CHAT_KEY, "chat_key"},
        {SavedKeys::BGM_ON, "bgm_on"},
        {SavedKeys::SE_ON, "se_on"},
        {SavedKeys::NOTICE_ON, "notice_on"},
        {SavedKeys::PLAY_BGM_ID, "play_bgm_id"},
        {SavedKeys::BEFORE_BGM_ID, "before_bgm_id"},
        {SavedKeys::TAB_BATCH_HOME, "tab_batch_home"},
        {SavedKeys::TAB_BATCH_FLOWER, "tab_batch_flower"},
        {SavedKeys::TAB_BATCH_CLASS, "tab_batch_class"},
        {SavedKeys::TAB_BATCH_SHOP, "tab_batch_shop"},
        {SavedKeys::TAB_BATCH_RECORD, "tab_batch_record"},
        {SavedKeys::SHOW_APP_RELEASE_DIALOG, "show_app_release_dialog"},
        {SavedKeys::SHOW_LINE_DRESS_DIALOG, "show_line_dress_dialog"},
        {SavedKeys::SHOW_TWITTER_DIALOG, "show_twitter_dialog"},
        {SavedKeys::DID_FINISH_LAUNCHING, "did_finish_launching"},
        {SavedKeys::GAME_START_TIME, "game_start_time"},
        {SavedKeys::GAME_MONEY_CATEGORY, "game_money"},
    };
    for (const Case& c : cases) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(c.actual, c.expected);
    }
}

// A category never saved reads as 0, so callers need not create it first.
TEST_F(SavedStateTest, GameMoneyOfAFreshStoreIsZero) {
    ASSERT_NE(ItemCountStore::getInstance(), nullptr);
    // Both calls must give the same object, so there is one store for the whole process.
    EXPECT_EQ(ItemCountStore::getInstance(), ItemCountStore::getInstance());
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 0);
}

// A set value is on disk when setItemCount returns: a store reopened without
// any further flush (as after a killed process) still has it.
TEST_F(SavedStateTest, SetItemCountIsFlushedAtOnce) {
    // The counter is read before the write, so the check below can ask for exactly one flush
    // request from setItemCount(), neither none nor several.
    const uint64_t flushesBefore = UserDefault::getInstance()->getFlushRequestCount();
    ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, 35);
    EXPECT_EQ(UserDefault::getInstance()->getFlushRequestCount(), flushesBefore + 1);
    // Throws away the values in memory, so the 35 read next has to come from the file.
    UserDefault::destroyInstance();
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 35);
    // Reads the same amount past ItemCountStore, which shows that it is an ordinary integer under
    // the key that keyFor() builds.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(ItemCountStore::keyFor("game_money").c_str()), 35);
    // Another category stays at 0, so each has a key of its own.
    EXPECT_EQ(ItemCountStore::getItemCount("other_category"), 0);
}

// The fixture destroyed any earlier manager in SetUp(), so getInstance() builds a new one here and
// no value can come from a previous test.
TEST_F(SavedStateTest, GameManagerStartsWithItsInitialValues) {
    GameManager* manager = GameManager::getInstance();
    // getInstance() has to run first, as above, for the static pointer to hold the object it is
    // compared with.
    EXPECT_EQ(manager, GameManager::mGameManager);
    // init() returns the object itself. The values below are read after this extra call, so it
    // must leave them at their initial state too.
    EXPECT_EQ(manager->init(), manager);
    EXPECT_TRUE(manager->settings.empty());
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Start);
    EXPECT_EQ(manager->tutorialPurchaseCount, 0);
    EXPECT_FALSE(manager->recollectionFinished);
    EXPECT_FALSE(manager->epilogueFinished);
    // The font mode starts at 1, as does the guest counter further down, so zeroing the object's
    // memory would not give the right start.
    EXPECT_EQ(manager->fontMode, 1);
    // Until a story sets another scene to return to, this names the launch scene, the same value
    // sceneId starts with.
    EXPECT_EQ(manager->storyReturnSceneId, SceneId::Launch);
    EXPECT_EQ(manager->sceneId, SceneId::Launch);
    EXPECT_EQ(manager->squareGuestCounter, 1);
}
