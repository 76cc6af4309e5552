#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/GameManager.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "engine/storage/UserDefault.h"

using engine::UserDefault;

using SavedStateTest = CoreFixture;

TEST(SavedKeys, IndexedKeyNames) {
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

TEST_F(SavedStateTest, GameMoneyOfAFreshStoreIsZero) {
    ASSERT_NE(ItemCountStore::getInstance(), nullptr);
    EXPECT_EQ(ItemCountStore::getInstance(), ItemCountStore::getInstance());
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 0);
}

// A set value is on disk when setItemCount returns: a store reopened without
// any further flush (as after a killed process) still has it.
TEST_F(SavedStateTest, SetItemCountIsFlushedAtOnce) {
    const uint64_t flushesBefore = UserDefault::getInstance()->getFlushRequestCount();
    ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, 35);
    EXPECT_EQ(UserDefault::getInstance()->getFlushRequestCount(), flushesBefore + 1);
    UserDefault::destroyInstance();
    EXPECT_EQ(ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY), 35);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(ItemCountStore::keyFor("game_money").c_str()), 35);
    EXPECT_EQ(ItemCountStore::getItemCount("other_category"), 0);
}

TEST_F(SavedStateTest, GameManagerStartsWithItsInitialValues) {
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager, GameManager::mGameManager);
    EXPECT_EQ(manager->init(), manager);
    EXPECT_TRUE(manager->settings.empty());
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Start);
    EXPECT_EQ(manager->tutorialPurchaseCount, 0);
    EXPECT_FALSE(manager->recollectionFinished);
    EXPECT_FALSE(manager->epilogueFinished);
    EXPECT_EQ(manager->fontMode, 1);
    EXPECT_EQ(manager->storyReturnSceneId, SceneId::Launch);
    EXPECT_EQ(manager->sceneId, SceneId::Launch);
    EXPECT_EQ(manager->squareGuestCounter, 1);
}
