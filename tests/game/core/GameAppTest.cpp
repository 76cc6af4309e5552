/*
 * Runs the application object through launch, background and foreground, and checks what each step
 * leaves in the saved store, the Director and the ad kit. Many tests write saved values first,
 * call the app, and then read the store, in some cases after destroying it so that the values must
 * come back from disk. The tutorial_end flag divides the cases: without it each initialisation
 * resets progress, with it progress is kept. The fixed clock makes the saved times exact, and the
 * last tests cover the game's calendar and the native launch hook.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "CoreFixture.h"
#include "app/GameApp.h"
#include "app/NativeApp.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/storage/UserDefault.h"
#include "platform/AdfurikunStub.h"

using engine::Director;
using engine::ResolutionPolicy;
using engine::UserDefault;

// Adds the Director, the main queue and the ad kit to what CoreFixture resets. They outlive a
// test, so they are cleared both before and after it.
class GameAppTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Director::getInstance()->reset();
        engine::MainQueue::drain();
        Adfurikun::ADFMovieReward::reset();
    }
    // The base teardown comes last, so the resets here still run with the test's own folder, clock
    // and log.
    void TearDown() override {
        Director::getInstance()->reset();
        engine::MainQueue::drain();
        Adfurikun::ADFMovieReward::reset();
        CoreFixture::TearDown();
    }

    static UserDefault* store() { return UserDefault::getInstance(); }
    // Gives the stored value as text, with <unset> for a missing key, so a saved 0 can be told
    // from a key that was never written.
    static std::string stored(const std::string& key) {
        return store()->describeValue(key.c_str()).value_or("<unset>");
    }
    // Gives the Director a view of the wanted frame before the launch, because the launch picks
    // the resolution policy from it.
    void launchOnFrame(float width, float height) {
        Director::getInstance()->setOpenGLView(engine::GLView::createWithFrameSize("test", {width, height}));
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    // GoogleTest builds a new fixture for each test, so each one has its own app, constructed
    // before SetUp() runs.
    GameApp app;
};

TEST_F(GameAppTest, InitGameDataOnAFreshStoreWritesThePreTutorialDefaults) {
    app.initGameData();
    UserDefault::destroyInstance();  // everything written must have been flushed

    EXPECT_EQ(stored("play_bgm_id"), "0");
    EXPECT_EQ(store()->getInteger64ForKey("game_start_time"), START_EPOCH);
    EXPECT_EQ(stored("show_opening_talk"), "0");
    // These counts are saved as strings, not integers, so they are read with the string getter; a
    // missing key would show as <unset>.
    for (const char* key : {"current_count", "total_count", "highest_count", "tap_count"}) {
        EXPECT_EQ(store()->getStringForKey(key, "<unset>"), "0") << key;
    }
    // The rate starts in the six-decimal form, unlike the plain 0 of the counts above.
    EXPECT_EQ(store()->getStringForKey("fecundity", "<unset>"), "0.000000");
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stored(SavedKeys::classRelease(n)), "0");
        EXPECT_EQ(stored(SavedKeys::classPicture(n)), "0");
        EXPECT_EQ(stored(SavedKeys::classCount(n)), "0");
        EXPECT_EQ(stored(SavedKeys::classItem(n)), "0");
    }
    // Only the listed keys are written; the rest keep their read defaults.
    EXPECT_FALSE(store()->hasKey("tutorial_end"));
    EXPECT_FALSE(store()->hasKey("reincarnation"));
    EXPECT_FALSE(store()->hasKey("tap_fecundity_count"));
}

// Progress is saved by hand between two calls of initGameData(). The second call must put the
// listed keys back to their defaults while leaving keys outside that list alone.
TEST_F(GameAppTest, BeforeTheTutorialEndsEveryInitStartsOver) {
    app.initGameData();
    store()->setStringForKey("current_count", "1234.500000");
    store()->setIntegerForKey(SavedKeys::classCount(3).c_str(), 12);
    store()->setBoolForKey(SavedKeys::classItem(3).c_str(), true);
    store()->setIntegerForKey("reincarnation", 2);
    store()->flush();
    // Moves the clock so that a start time written again would read START_EPOCH + 3600 and be
    // noticed.
    engine::Clock::advance(3600);

    app.initGameData();
    EXPECT_EQ(store()->getStringForKey("current_count"), "0");
    EXPECT_EQ(store()->getIntegerForKey(SavedKeys::classCount(3).c_str()), 0);
    // The default passed is true, so false can only come from a value that is really stored.
    EXPECT_FALSE(store()->getBoolForKey(SavedKeys::classItem(3).c_str(), true));
    // This key is not among those the initialisation writes, so the 2 survives.
    EXPECT_EQ(store()->getIntegerForKey("reincarnation"), 2);
    EXPECT_EQ(store()->getInteger64ForKey("game_start_time"), START_EPOCH);
}

// The mirror of the test before: with tutorial_end saved, the same call must leave counts, rate,
// members and releases as they are, and the music id alone goes from 4 back to 0.
TEST_F(GameAppTest, AfterTheTutorialInitKeepsProgressAndOnlyRewritesTheMusicId) {
    app.initGameData();
    store()->setBoolForKey("tutorial_end", true);
    store()->setStringForKey("current_count", "987654321.250000");
    store()->setStringForKey("fecundity", "12.500000");
    store()->setIntegerForKey(SavedKeys::classCount(10).c_str(), 31);
    store()->setBoolForKey(SavedKeys::classRelease(10).c_str(), true);
    store()->setIntegerForKey("play_bgm_id", 4);
    store()->flush();
    engine::Clock::advance(86400);

    app.initGameData();
    // Dropping the store makes the reads below come from disk.
    UserDefault::destroyInstance();
    EXPECT_EQ(stored("play_bgm_id"), "0");
    EXPECT_EQ(store()->getStringForKey("current_count"), "987654321.250000");
    EXPECT_EQ(store()->getStringForKey("fecundity"), "12.500000");
    EXPECT_EQ(store()->getIntegerForKey(SavedKeys::classCount(10).c_str()), 31);
    EXPECT_TRUE(store()->getBoolForKey(SavedKeys::classRelease(10).c_str()));
    EXPECT_EQ(store()->getInteger64ForKey("game_start_time"), START_EPOCH);
}

// Epoch seconds beyond 2^31 (19 January 2038) must neither wrap nor be clamped.
TEST_F(GameAppTest, EpochSecondsPast2038RoundTrip) {
    // The value does not fit a signed 32-bit integer, whose top is 2147483647; cut to 32 bits it
    // would read -192522496.
    const int64_t year2100 = 4102444800;  // 2100-01-01 00:00:00 UTC
    engine::Clock::setFixed(year2100);
    app.initGameData();
    launchOnFrame(640, 1136);
    app.applicationDidEnterBackground();
    UserDefault::destroyInstance();

    EXPECT_EQ(store()->getInteger64ForKey("game_start_time"), year2100);
    EXPECT_EQ(store()->getInteger64ForKey("background_time"), year2100);
    EXPECT_EQ(stored("background_time"), "4102444800");
}

// The start time is saved through the 32-bit setter and read through the 64-bit one. It must
// survive the initialisation instead of being replaced by START_EPOCH.
TEST_F(GameAppTest, AStartTimeStoredAs32BitsIsKept) {
    store()->setIntegerForKey("game_start_time", 1400000000);
    store()->flush();
    app.initGameData();
    EXPECT_EQ(store()->getInteger64ForKey("game_start_time"), 1400000000);
}

// Counts the classes that have at least one member, not the members and not the highest class:
// with 5 in class 1 and 1 in class 10 the answer is 2. A negative count is treated like an empty
// class, so -3 and 2 give 1.
TEST_F(GameAppTest, ReleaseClassCountsClassesWithMembers) {
    struct Case {
        std::vector<std::pair<int, int>> counts;  // class, members
        int released;
    };
    const Case cases[] = {
        {{}, 0},
        {{{1, 1}}, 1},
        {{{1, 40}, {2, 10}, {3, 0}}, 2},
        {{{1, 5}, {10, 1}}, 2},
        {{{1, -3}, {2, 2}}, 1},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}, 10},
    };
    for (const Case& c : cases) {
        // The cases share one store, so the counts of the previous case are removed first;
        // otherwise its classes would be counted again.
        for (int n = 1; n <= CLASS_COUNT; ++n) {
            store()->deleteValueForKey(SavedKeys::classCount(n).c_str());
        }
        for (const auto& [n, members] : c.counts) {
            store()->setIntegerForKey(SavedKeys::classCount(n).c_str(), members);
        }
        EXPECT_EQ(app.getReleaseClass(), c.released);
    }
}

// A frame size in pixels with the policy expected for it; the table below serves both the pure
// function and the full launch.
struct FrameCase {
    float width;
    float height;
    ResolutionPolicy policy;
};

const FrameCase FRAME_CASES[] = {
    {1080, 1920, ResolutionPolicy::FIXED_WIDTH},  // 0.5625
    {1200, 1920, ResolutionPolicy::FIXED_WIDTH},  // 0.625
    {768, 1024, ResolutionPolicy::SHOW_ALL},      // 0.75
    {740, 1000, ResolutionPolicy::SHOW_ALL},      // 0.74f lies just above 0.74
    {640, 1136, ResolutionPolicy::FIXED_WIDTH},
};

// Narrow frames fix the width and wide ones show the whole design. The cases place the change
// between 0.625 and 0.74, with 740 by 1000 testing the edge itself.
TEST_F(GameAppTest, DesignPolicyByFrameRatio) {
    for (const FrameCase& c : FRAME_CASES) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(GameApp::designPolicyForFrame({c.width, c.height}), c.policy);
    }
}

// The same frames go through a real launch, to show that the chosen policy reaches the view and
// the Director.
TEST_F(GameAppTest, LaunchSetsTheDesignResolutionForTheDeviceFrame) {
    for (const FrameCase& c : FRAME_CASES) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Clears the view and scene of the previous frame, so each launch starts from nothing.
        Director::getInstance()->reset();
        launchOnFrame(c.width, c.height);
        Director* director = Director::getInstance();
        engine::GLView* view = director->getOpenGLView();
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_EQ(director->getWinSize().width, DESIGN_WIDTH);
        EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
        EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
        EXPECT_FALSE(director->isDisplayStats());
        if (c.policy == ResolutionPolicy::SHOW_ALL) {
            EXPECT_EQ(director->getWinSize().height, DESIGN_HEIGHT);
        } else {
            // With the width fixed, the height follows the frame's shape: a 1080 by 1920 frame
            // gives 1920 / 1080, about 1.78 times the design width.
            EXPECT_FLOAT_EQ(director->getWinSize().height, c.height * DESIGN_WIDTH / c.width);
        }
    }
}

TEST_F(GameAppTest, LaunchLoadsTheTableRunsAFirstSceneAndStartsTheAdKitLater) {
    // A wrong scene id and a foreign table entry are planted first, so the checks below show that
    // the launch resets the one and replaces the whole table rather than merging into it.
    GameManager::getInstance()->sceneId = SceneId::Shop;
    GameManager::getInstance()->settings["stale"] = engine::Value(1);
    launchOnFrame(1080, 1920);

    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->sceneId, SceneId::Launch);
    EXPECT_EQ(manager->settings.count("stale"), 0u);
    EXPECT_EQ(manager->settings.count("classes"), 1u);
    // No such line in the log means that the launch had no complaint about the shipped table.
    EXPECT_EQ(countLogLinesContaining("settings check"), 0);
    EXPECT_NE(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("did_finish_launching"));
    // This default is written by initGameData(), so its presence shows that the launch ran it.
    EXPECT_EQ(store()->getStringForKey("fecundity"), "0.000000");

    // The ad-settings completion arrives on a later frame, never inside the launch.
    EXPECT_FALSE(Adfurikun::ADFMovieReward::isInitialized());
    // One frame is enough for the waiting completion to be delivered.
    Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_TRUE(Adfurikun::ADFMovieReward::isInitialized());
    const std::string& appId = Adfurikun::ADFMovieReward::getInitializedAppId();
    EXPECT_EQ(appId, MOVIE_REWARD_APP_ID);
    ASSERT_EQ(appId.size(), 24u);
    for (char c : appId) {
        // The id must be made of digits and lower-case a to f. The cast is needed because
        // isdigit() is undefined for negative char values.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << c;
    }
}

// SetUp() has reset the Director and no view is set here, so the app has to make its own.
TEST_F(GameAppTest, LaunchWithoutAViewCreatesOne) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::GLView* view = Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "My Game");
}

// Repeats the reset through the real launch path, with progress already on disk before the app
// starts.
TEST_F(GameAppTest, LaunchBeforeTheTutorialEndsResetsProgress) {
    store()->setStringForKey("current_count", "5000");
    store()->setIntegerForKey(SavedKeys::classCount(1).c_str(), 9);
    store()->flush();
    launchOnFrame(1080, 1920);
    EXPECT_EQ(store()->getStringForKey("current_count"), "0");
    EXPECT_EQ(store()->getIntegerForKey(SavedKeys::classCount(1).c_str()), 0);
}

// Two rounds of background and foreground on one launch. Both stop and restart the animation and
// save the time, but the return mark is written in the second round alone, after tutorial_end is
// set.
TEST_F(GameAppTest, ForegroundMarksTheReturnOnlyAfterTheTutorial) {
    launchOnFrame(1080, 1920);
    Director* director = Director::getInstance();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(store()->getInteger64ForKey("background_time"), START_EPOCH);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(store()->hasKey("will_enter_foreground"));

    store()->setBoolForKey("tutorial_end", true);
    store()->flush();
    // Two minutes separate the rounds, so the second background time cannot be mistaken for the
    // first.
    engine::Clock::advance(120);
    app.applicationDidEnterBackground();
    EXPECT_EQ(store()->getInteger64ForKey("background_time"), START_EPOCH + 120);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    // The mark must already be on disk when the foreground call returns, since the store is
    // dropped without another flush.
    UserDefault::destroyInstance();
    EXPECT_TRUE(store()->getBoolForKey("will_enter_foreground"));
}

// Dates are built at UTC+9 with a line break after the day and a 12-hour clock, where half past
// midnight is written 12:30 a.m.
TEST_F(GameAppTest, CalendarOfTheGame) {
    // 2023-12-31 15:30 UTC is 1 January 2024, 00:30 at UTC+9.
    EXPECT_EQ(app.getDateFormatString(1704036600), "Jan. 01,\n12:30 a.m.");
    // 2024-02-29 04:05 UTC is 13:05 at UTC+9 on the leap day.
    EXPECT_EQ(app.getDateFormatString(1709179500), "Feb. 29,\n1:05 p.m.");
    // 2040-07-04 02:59 UTC (past 2038) is 11:59 at UTC+9.
    EXPECT_EQ(app.getDateFormatString(2224983540), "July 04,\n11:59 a.m.");

    struct LeapCase {
        int year;
        bool leap;
    };
    // Covers the century rule: 1900 and 2100 divide by 100 but not by 400 and are common years,
    // while 2000 is a leap year.
    for (const LeapCase& c : {LeapCase{2024, true}, LeapCase{2023, false}, LeapCase{1900, false},
                              LeapCase{2000, true}, LeapCase{2100, false}}) {
        EXPECT_EQ(app.isLeapYear(c.year), c.leap) << c.year;
    }

    engine::Clock::setFixed(1704036600);  // 00:30 at UTC+9
    // The argument is an offset in seconds from now: 00:30 less one hour is 23:30 of the day
    // before, hence 23.
    EXPECT_EQ(app.getDateHour(0), 0);
    EXPECT_EQ(app.getDateHour(8 * 3600), 8);
    EXPECT_EQ(app.getDateHour(-3600), 23);
    // The expected year is that of UTC, where this instant is still 31 December 2023, while the
    // hours around it are read at UTC+9.
    EXPECT_EQ(app.getYear(), 2023);
    // Gives the seconds until the clock at UTC+9 next shows that hour: from 00:30 to 08:00 is 7.5
    // hours, or 27000. Midnight has just passed, so hour 0 means the next one, 23.5 hours or 84600
    // seconds away.
    EXPECT_EQ(app.getHourTime(8), 7 * 3600 + 1800);
    EXPECT_EQ(app.getHourTime(0), 24 * 3600 - 1800);
}

// Calling the hook again must return the application already made, the same object the engine
// reports as its instance.
TEST(NativeApp, TheLaunchHookCreatesOneApplication) {
    GameApp* first = nativeAppInit();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(nativeAppInit(), first);
    EXPECT_EQ(engine::Application::getInstance(), first);
}
