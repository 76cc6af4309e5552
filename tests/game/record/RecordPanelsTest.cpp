/*
 * Runs the record scene on saved values and checks what its statistics, diary and completion
 * panels show and where. State is written to the store or the settings before enterRecord, which
 * builds the panels from it; later changes reach the statistics through the count tick or a posted
 * notification. Values in the statistics panel are found by their row number as tag, 0 to 6. Texts
 * that share TAG_TEXT_LABEL can be told apart only by the order they were added, so that order is
 * part of what the tests fix.
 */
#include <climits>
#include <string>

#include "RecordFixture.h"
#include "common/Common.h"
#include "core/Settings.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Sprite.h"

namespace {

using RecordPanelsTest = RecordTest;

// Takes digits already grouped, such as "1,500", and appends the unit from the settings table with
// no blank, so the expectation follows a changed unit text.
std::string claps(const std::string& digits) {
    return digits + settingString("common", "class_unit");
}
std::string times(const std::string& digits) {
    return digits + settingString("common", "count_unit");
}

TEST_F(RecordPanelsTest, StatisticsShowTheSavedFiguresWithTheirUnits) {
    setText("total_count", "1234567");
    setText("highest_count", "999");
    setText("tap_fecundity_count", "1500.250000");
    setText("tap_count", "12");
    setInt("reincarnation", 2);
    RecordScene* record = enterRecord();
    // The tick ran once on entry: read the lifetime total it left.
    const int64_t total = std::stoll(store().getStringForKey("total_count", ""));
    // The label is compared with a literal below, so the test stops here if the total moved during
    // entry.
    ASSERT_EQ(total, 1234567) << "no production yet, so the tick adds nothing";

    engine::Node* panel = record->statusPanel;
    EXPECT_EQ(labelText(panel, 0), "1,234,567 claps") << "one blank before the unit";
    EXPECT_EQ(labelText(panel, 1), claps("999")) << "below 1000 the unit follows directly";
    EXPECT_EQ(labelText(panel, 2), claps("1,500")) << "the fraction is dropped";
    EXPECT_EQ(labelText(panel, 3), times("12"));
    EXPECT_EQ(labelText(panel, 4), times("0")) << "no visit recorded";
    EXPECT_EQ(labelText(panel, 5), times("2"));
    EXPECT_EQ(labelText(panel, 6), "1.2") << "the production factor of two reincarnations";

    // The values carry their row as tag and the titles share one, so this finds the titles alone,
    // in row order, ready to be matched with the "status" list by index.
    const std::vector<engine::Label*> titles = labels(panel, RecordScene::TAG_TEXT_LABEL);
    ASSERT_EQ(titles.size(), 7u);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(titles[r]->getString(), settingString("record", "status", r)) << r;
    }
}

TEST_F(RecordPanelsTest, StatisticsRowsSitWhereTheLayoutWantsThem) {
    RecordScene* record = enterRecord();
    engine::Node* panel = record->statusPanel;
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;
    const std::vector<engine::Label*> titles = labels(panel, RecordScene::TAG_TEXT_LABEL);
    ASSERT_EQ(titles.size(), 7u);
    // Tops are measured down from the panel's upper edge and valueRight is a right edge, which is
    // why the checks use h - top and the anchors (0, 1) and (1, 1).
    struct Spot {
        float titleX, titleTop, valueRight, valueTop;
    };
    // The first five rows are 81.8 apart: 80, 161.8, 243.6 and so on. The last two share one line
    // at 486.5, so the left one's value ends at w - 370, before the second title at 380.
    const Spot spots[7] = {{58, 80, w - 45, 113},        {58, 161.8f, w - 45, 194.8f},
                           {58, 243.6f, w - 45, 276.6f}, {58, 325.4f, w - 45, 358.4f},
                           {58, 407.2f, w - 45, 440.2f}, {58, 486.5f, w - 370, 519},
                           {380, 486.5f, w - 45, 519}};
    for (int r = 0; r < 7; ++r) {
        engine::Node* value = panel->getChildByTag(r);
        ASSERT_NE(value, nullptr) << r;
        EXPECT_NEAR(titles[r]->getPositionX(), spots[r].titleX, 1e-3) << r;
        EXPECT_NEAR(titles[r]->getPositionY(), h - spots[r].titleTop, 1e-3) << r;
        EXPECT_EQ(titles[r]->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_NEAR(value->getPositionX(), spots[r].valueRight, 1e-3) << r;
        EXPECT_NEAR(value->getPositionY(), h - spots[r].valueTop, 1e-3) << r;
        EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(1, 1));
    }
}

TEST_F(RecordPanelsTest, TheTotalFollowsTheCountTickTwentyTimesASecond) {
    // 200 a second over twenty ticks gives ten a tick, so each tick changes the text and can be
    // counted by it.
    setText("fecundity", "200.000000");
    setText("total_count", "1000");
    RecordScene* record = enterRecord();
    int updates = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&updates](engine::Ref*) { ++updates; }, "update_status");
    std::string previous = labelText(record->statusPanel, 0);
    int changes = 0;
    // Sixty frames of 1/60 s make one second, so a tick falls due about every third frame. The
    // label is compared with the store in every frame, also in those without a tick.
    for (int frame = 0; frame < 60; ++frame) {
        game.advance(1.0 / 60);
        const std::string now = labelText(record->statusPanel, 0);
        changes += now != previous ? 1 : 0;
        previous = now;
        EXPECT_EQ(now, Common::numberFormat(std::stoll(store().getStringForKey("total_count", "")),
                                            settingString("common", "class_unit")));
    }
    // The observer holds a reference to the local counter, so it has to go before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(changes, 20) << "ten applause a tick";
}

TEST_F(RecordPanelsTest, TheHighestCountFollowsItsNotificationOnly) {
    setText("highest_count", "10");
    RecordScene* record = enterRecord();
    // Both saved values change, but only one notification is posted and no frame runs in between,
    // so a tick cannot refresh the total and blur the result.
    setText("highest_count", "4321");
    setText("total_count", "77");
    engine::NotificationCenter::getInstance()->postNotification("update_highest_status");
    EXPECT_EQ(labelText(record->statusPanel, 1), claps("4,321"));
    EXPECT_EQ(labelText(record->statusPanel, 0), claps("0")) << "the total waits for its own notification";
}

TEST_F(RecordPanelsTest, ADamagedVisitIndexNeitherWrapsNorReadsPastTheDiary) {
    // raid_count holds the number of the newest visit, counted from 0, so the visits shown are one
    // more. INT_MAX + 1 is 2147483648, which a 32-bit int cannot hold.
    setInt("raid_count", INT_MAX);
    RecordScene* record = enterRecord();
    EXPECT_EQ(labelText(record->statusPanel, 4), times("2,147,483,648"));
    // No visit was written under these numbers, yet the diary still builds its usual four dates.
    EXPECT_EQ(labels(record->diaryPanel, RecordScene::TAG_TEXT_LABEL).size(), 4u);
}

// The diary shows the newest four visits, newest on the left.
struct DiaryCase {
    // Visits written before the scene is built, numbered 0 to visits - 1.
    int visits;
    std::vector<int> shown;  // record numbers, left to right
};

class DiaryTest : public RecordTest, public ::testing::WithParamInterface<DiaryCase> {};

TEST_P(DiaryTest, ShowsTheNewestFourVisitsNewestFirst) {
    // addVisit sets raid_count to its own number, so the loop has to count upwards to leave the
    // newest one there. With 0 visits raid_count is not written, and the statistics must show 0
    // rather than 1.
    for (int n = 0; n < GetParam().visits; ++n) {
        // The date differs for each record and so tells which one an entry shows; record 5 gets
        // class 6 and "Jan 06".
        addVisit(n, n % 10 + 1, "Jan 0" + std::to_string(n + 1) + ",\n9:05 AM");
    }
    RecordScene* record = enterRecord();
    engine::Node* diary = record->diaryPanel;
    const float top = diary->getContentSize().height - 65;
    EXPECT_EQ(labelText(record->statusPanel, 4), times(std::to_string(GetParam().visits)));

    const std::vector<engine::Label*> dates = labels(diary, RecordScene::TAG_TEXT_LABEL);
    std::vector<engine::Sprite*> entries;
    for (engine::Node* child : diary->getChildren()) {
        // The diary may hold other children, so an entry is known by its frame image.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getSpriteFrameName() == "box01.png") {
            entries.push_back(sprite);
        }
    }
    // Both sizes are asserted because the loop indexes dates and entries with the same k.
    ASSERT_EQ(dates.size(), GetParam().shown.size());
    ASSERT_EQ(entries.size(), GetParam().shown.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        const int n = GetParam().shown[k];
        // Four columns at 95, 245, 395 and 545; a date shares the x of its entry and sits 138
        // below the entry's top.
        const float x = 95 + 150 * static_cast<float>(k);
        EXPECT_EQ(dates[k]->getString(), "Jan 0" + std::to_string(n + 1) + ",\n9:05 AM") << k;
        EXPECT_FLOAT_EQ(dates[k]->getPositionX(), x);
        EXPECT_FLOAT_EQ(dates[k]->getPositionY(), top - 138);
        EXPECT_FLOAT_EQ(entries[k]->getPositionX(), x);
        EXPECT_FLOAT_EQ(entries[k]->getPositionY(), top);
        EXPECT_EQ(entries[k]->getAnchorPoint(), engine::Vec2(0.5f, 1));
        // The icon has to be the first child and the overlay the second; the count is checked
        // before both are indexed.
        ASSERT_EQ(entries[k]->getChildrenCount(), 2u);
        auto* icon = dynamic_cast<engine::Sprite*>(entries[k]->getChildren()[0]);
        auto* overlay = dynamic_cast<engine::Sprite*>(entries[k]->getChildren()[1]);
        ASSERT_TRUE(icon && overlay);
        EXPECT_EQ(icon->getSpriteFrameName(), indexedName("chara_icon_%02d.png", n % 10 + 1));
        EXPECT_FALSE(icon->isPlaceholder());
        EXPECT_EQ(overlay->getSpriteFrameName(), "box02.png");
        EXPECT_FALSE(overlay->isPlaceholder());
    }
}

// No visit, a single one, more than the diary holds and fewer than it holds. With six visits,
// records 1 and 0 drop out.
INSTANTIATE_TEST_SUITE_P(Visits, DiaryTest,
                         ::testing::Values(DiaryCase{0, {}}, DiaryCase{1, {0}}, DiaryCase{6, {5, 4, 3, 2}},
                                           DiaryCase{3, {2, 1, 0}}));

TEST_F(RecordPanelsTest, CompletionShowsEachCollectionOverItsTotal) {
    releaseClasses(3);
    setBool("class02_item", true);
    setBool("class_memo1", true);
    setBool("class_memo2", true);
    setBool("class05_picture", true);
    RecordScene* record = enterRecord();
    // The expected figures come from the scene's own getters, so the labels are checked for
    // agreeing with them; the class count is also pinned to the three classes released above.
    const int counts[4] = {record->getReleaseClass(), record->getItemReleaseCount(),
                           record->getMemoReleaseCount(), record->getPictureReleaseCount()};
    ASSERT_EQ(counts[0], 3);

    const std::vector<engine::Label*> found = labels(record->completePanel, RecordScene::TAG_TEXT_LABEL);
    // Four columns add title, count and total in turn, so column k starts at 3 * k: the third
    // column has labels 6, 7 and 8.
    ASSERT_EQ(found.size(), 12u);
    // The columns are 150 apart, except that the count and the total of the last one sit 5 further
    // right. Counts are anchored at their right edge, so more digits grow to the left, away from
    // the total.
    const float countRight[4] = {85, 235, 385, 540};
    const float titleCentre[4] = {93, 243, 393, 543};
    const float totalCentre[4] = {120, 270, 420, 575};
    for (int k = 0; k < 4; ++k) {
        engine::Label* title = found[3 * k];
        engine::Label* count = found[3 * k + 1];
        engine::Label* total = found[3 * k + 2];
        EXPECT_EQ(title->getString(), settingString("record", "complete", k));
        EXPECT_EQ(title->getPosition(), engine::Vec2(titleCentre[k], 120));
        EXPECT_EQ(count->getString(), std::to_string(counts[k]));
        EXPECT_EQ(count->getPosition(), engine::Vec2(countRight[k], 20));
        EXPECT_EQ(count->getAnchorPoint(), engine::Vec2(1, 0));
        EXPECT_EQ(total->getString(), "/" + settingString("record", "limit", k));
        EXPECT_EQ(total->getPosition(), engine::Vec2(totalCentre[k], 10));
        EXPECT_EQ(total->getAnchorPoint(), engine::Vec2(0.5f, 0));
    }
}

TEST_F(RecordPanelsTest, ATableWithShortListsStillBuildsThePanels) {
    // This is a reference into the live settings, so the edits take effect there and must come
    // before the scene reads them.
    engine::ValueMap& record = GameManager::getInstance()->settings["record"].asValueMap();
    record["status"] = engine::Value(engine::ValueVector{engine::Value("only one")});
    record.erase("limit");
    RecordScene* scene = enterRecord();
    const std::vector<engine::Label*> titles = labels(scene->statusPanel, RecordScene::TAG_TEXT_LABEL);
    ASSERT_EQ(titles.size(), 7u);
    // The one title goes to row 0 and the rows past the end of the list get an empty text. Without
    // "limit", the last total keeps only its slash.
    EXPECT_EQ(titles[0]->getString(), "only one");
    EXPECT_EQ(titles[6]->getString(), "");
    EXPECT_EQ(labels(scene->completePanel, RecordScene::TAG_TEXT_LABEL).back()->getString(), "/");
}

}  // namespace
