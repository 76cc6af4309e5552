/*
 * Checks what becomes of guest visits while the player is away. Going to the background plans five
 * visits, each at least eight hours after the one before, saves their times as seconds from the
 * departure and sends notices for some of them. The return cancels the notices and records a
 * planned visit that has come due. The random draws are queued beforehand, first the five gaps and
 * then the class, so each time and class can be worked out by hand from the saved values.
 */
#include "OfflineFixture.h"
#include "core/VisitDateText.h"

// The harness starts at 2027-01-01 00:00 UTC, 09:00 on the game's UTC+9 clock.
constexpr int64_t START_EPOCH = 1798761600;

TEST_F(OfflineTest, APlannedVisitWhoseStayCoversTheReturnIsStillHere) {
    // Visit 1 at 28800 + 100 s; the player returns 30 s later.
    awayFor(28930, {100, 0, 0, 0, 0, /* class draw */ 0});
    // The value is the index of the newest record, not a count, so 0 means one visit, stored under
    // the keys ending in _00.
    EXPECT_EQ(integer("raid_count"), 0);
    EXPECT_EQ(integer("guest_class_item_00"), 1);
    // 17:01:40 on 1 January, UTC+9.
    EXPECT_EQ(text("guest_datetime_00"), visitDateText(1, 1, 17, 1));
    EXPECT_TRUE(store().getBoolForKey("guest_now", false));
    EXPECT_EQ(integer("guest_gohome_sec"), 60);
    EXPECT_EQ(integer("guest_schedule_sec"), 100);
}

TEST_F(OfflineTest, AVisitThatCameAndWentIsRecordedWithoutAGuest) {
    setInt("class02_count", 4);
    setInt("class03_count", 1);
    awayFor(30000, {200, 0, 0, 0, 0, /* class draw: 7 % 3 + 1 */ 7});
    EXPECT_EQ(integer("raid_count"), 0);
    EXPECT_EQ(integer("guest_class_item_00"), 2);
    // The default is true, so this passes only if the flag was really saved as false. The visit
    // came at 29000 s, and by the return 1000 s later the stay is over.
    EXPECT_FALSE(store().getBoolForKey("guest_now", true)) << "the guest who came has gone again";
}

TEST_F(OfflineTest, VisitRecordsFollowTheEarlierOnes) {
    setInt("raid_count", 4);
    awayFor(29500, {0, 0, 0, 0, 0, 0});
    // The index goes from 4 to 5 and the record is written under _05, while slot _04 stays as it
    // was.
    EXPECT_EQ(integer("raid_count"), 5);
    EXPECT_EQ(integer("guest_class_item_05"), 1);
    EXPECT_EQ(text("guest_datetime_04"), "<none>");
}

TEST_F(OfflineTest, NoVisitBeforeThePlannedTime) {
    // Even with a gap of 0 the first visit comes at 28800 s, so this return is one second early.
    // The default of -1 tells a key never written from the 0 that a first visit saves.
    awayFor(28799);
    EXPECT_EQ(store().getIntegerForKey("raid_count", -1), -1);
}

TEST_F(OfflineTest, AVisitIsRecordedEvenWithNoClassReleased) {
    setInt("class01_count", 0);
    awayFor(28830, {0, 0, 0, 0, 0, 12345});
    EXPECT_EQ(integer("raid_count"), 0);
    // With no released class to pick from, the draw of 12345 still ends in class 1.
    EXPECT_EQ(integer("guest_class_item_00"), 1);
}

TEST_F(OfflineTest, NoticesGoOutForTheDaytimeVisitsOnly) {
    // Visits at 17:00, 01:00, 09:00, 17:00 and 01:00 on the UTC+9 clock.
    engine::Random::queue({0, 0, 0, 0, 0});
    game.session().enterBackground();
    const std::string text = store().getStringForKey("guest_notice_time_01", "");
    // The ids are the numbers of the visits, so they skip 2 and 5, the two that fall at 01:00. The
    // size is asserted first because the entries are then read by index.
    ASSERT_EQ(notices.shown.size(), 3u);
    EXPECT_EQ(notices.shown[0].delaySeconds, 28800);
    EXPECT_EQ(notices.shown[0].id, 1);
    EXPECT_EQ(notices.shown[1].delaySeconds, 86400);
    EXPECT_EQ(notices.shown[1].id, 3);
    EXPECT_EQ(notices.shown[2].delaySeconds, 115200);
    EXPECT_EQ(notices.shown[2].id, 4);
    EXPECT_FALSE(notices.shown[0].text.empty());
    EXPECT_EQ(store().getInteger64ForKey("background_time", 0), START_EPOCH);
    // All five times are saved, including the two night visits that get no notice.
    const int expected[] = {28800, 57600, 86400, 115200, 144000};
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "guest_notice_time_0" + std::to_string(n);
        EXPECT_EQ(store().getIntegerForKey(key.c_str(), 0), expected[n - 1]) << key;
    }
}

TEST_F(OfflineTest, TheRandomGapAddsUpOverThePlannedVisits) {
    // Each draw is reduced modulo 600 and the sum carries on from the visit before: 28800 + 599 =
    // 29399, then + 28800 + 0 = 58199, then + 28800 + 599 = 87598. The last draw is the largest
    // unsigned 32-bit value, which would be -1 if it were taken as signed.
    engine::Random::queue({599, 600, 1199, 5, 4294967295u});
    game.session().enterBackground();
    // 599, 0, 599, 5 and 4294967295 % 600 = 495 on top of 8 hours each.
    const int expected[] = {29399, 58199, 87598, 116403, 145698};
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "guest_notice_time_0" + std::to_string(n);
        EXPECT_EQ(store().getIntegerForKey(key.c_str(), 0), expected[n - 1]) << key;
    }
}

TEST_F(OfflineTest, NoNoticesWhenThePlayerTurnedThemOff) {
    setBool("notice_on", false);
    engine::Random::queue({0, 0, 0, 0, 0});
    game.session().enterBackground();
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(store().getIntegerForKey("guest_notice_time_05", 0), 144000)
        << "the visits are planned all the same";
}

TEST_F(OfflineTest, TheReturnCancelsEveryNoticeId) {
    awayFor(60);
    // The whole list is compared, so the order counts, and every id is cancelled whether or not
    // its notice was shown.
    EXPECT_EQ(notices.cancelled, (std::vector<int>{1, 2, 3, 4, 5, 555}));
}

TEST_F(OfflineTest, ALaunchAfterTheTutorialCancelsTheNotices) {
    game.restart();
    EXPECT_EQ(notices.cancelled, (std::vector<int>{1, 2, 3, 4, 5, 555}));
}

// The notice hours are the game's UTC+9 clock whatever the device's zone.
class OfflineInAnotherZoneTest : public OfflineTest {
protected:
    OfflineInAnotherZoneTest() : OfflineTest(zoneSetup()) {}
    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static GameHarness::Setup zoneSetup() {
        GameHarness::Setup setup;
        // At the harness's start this device reads 19:00 on the day before, while the game's clock
        // reads 09:00.
        setup.localOffsetSeconds = -5 * 3600;
        return setup;
    }
};

TEST_F(OfflineInAnotherZoneTest, NoticeHoursDoNotFollowTheDeviceZone) {
    engine::Random::queue({0, 0, 0, 0, 0});
    game.session().enterBackground();
    ASSERT_EQ(notices.shown.size(), 3u);
    EXPECT_EQ(notices.shown[1].id, 3);
}
