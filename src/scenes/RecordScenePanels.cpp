// The statistics, visit diary and completion panels of the record scene.
// Each shows the saved state of the moment the scene was built, except the
// lifetime total and the highest count, which follow the count tick.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/CountArithmetic.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/TextCut.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"
#include "scenes/RecordScene.h"

namespace {

// Fills three panels of the record scene with labels and sprites taken from the key-value store,
// the settings and the release counters. The three builders add children to panels that must
// already exist and remove nothing, so a second call would lay a second set over the first. The
// statistics builder tags each value label with its row number. The two update handlers later use
// tags 0 and 1 to rewrite those labels in place from the store and leave the other rows alone.
constexpr int STATUS_FONT_SIZE = 23;
constexpr int LABEL_Z = 2;
constexpr size_t MAX_DIARY_DATE_BYTES = 64;  // a saved date is some twenty bytes; a damaged one is cut

// Rows 0 to 4 run down the panel; rows 5 and 6 share the last line.
constexpr int STATUS_LIST_ROWS = 5;
constexpr float STATUS_TITLE_X = 58;
constexpr float STATUS_VALUE_RIGHT_MARGIN = 45;
constexpr float STATUS_TITLE_TOP = 80;
constexpr float STATUS_VALUE_TOP = 113;
constexpr float STATUS_LAST_TITLE_TOP = 486.5f;
constexpr float STATUS_LAST_VALUE_TOP = 519;
constexpr float STATUS_ROW5_VALUE_RIGHT_MARGIN = 370;
constexpr float STATUS_ROW6_TITLE_X = 380;

constexpr int DIARY_FONT_SIZE = 18;
constexpr float DIARY_FIRST_X = 95;
constexpr float DIARY_PITCH = 150;
constexpr float DIARY_TOP_MARGIN = 65;
constexpr float DIARY_DATE_DROP = 138;

constexpr int COMPLETE_TITLE_SIZE = 24;
constexpr int COMPLETE_COUNT_SIZE = 55;
constexpr int COMPLETE_TOTAL_SIZE = 45;
constexpr float COMPLETE_LINE_SIZE = 30;
constexpr float COMPLETE_TITLE_Y = 120;
constexpr float COMPLETE_COUNT_Y = 20;
constexpr float COMPLETE_TOTAL_Y = 10;
constexpr int COMPLETE_TITLE_LINE_TRIM = 25;

struct CompleteColumn {
    float countRight;
    float titleCentre;
    float totalCentre;
};
// A count ends at countRight and its total is centred 35 further right, so a longer count grows to
// the left, away from the slash. The last count lies 155 after the third instead of 150, so no
// single pitch yields these positions.
constexpr CompleteColumn COMPLETE_COLUMNS[RecordScene::COMPLETE_COLUMNS] = {
    {85, 93, 120}, {235, 243, 270}, {385, 393, 420}, {540, 543, 575}};

// The top of statistics row r below the panel's top, in double precision and
// then narrowed, as the layout was measured.
float rowOffset(float top, int r) {
    // A row is 81.8 high: the title of row 4 lies 80 + 320 + 7.2 = 407.2 below the panel's top and
    // its value 440.2. The last line does not follow this rule, which would put row 5 at 489 where
    // the layout has 486.5.
    return static_cast<float>(static_cast<double>(top) + 80.0 * r + 1.8 * r);
}

engine::Label* blackLabel(const std::string& text, int size, engine::Vec2 anchor,
                          engine::TextHAlignment align) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, size);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(anchor);
    label->setAlignment(align);
    return label;
}

std::string countText(engine::UserDefault& store, const char* key, const char* unitKey) {
    return Common::numberFormat(readCountInt64(store, key), settingString("common", unitKey));
}

}  // namespace

// The order of the values array is a contract. Index r picks the value, the title in the settings'
// "status" list, the position and the tag of the value label, and the update handlers count on the
// total being row 0 and the highest count row 1.
void RecordScene::setStatusLabel() {
    engine::UserDefault& store = *keyValueStore;
    // The store holds the index of the newest visit, counted from 0, so the number of visits is
    // one more: -1 (nothing saved) gives 0 and 0 gives 1. A value below -1 is raised to 0 visits.
    const int raid = store.getIntegerForKey(SavedKeys::RAID_COUNT, -1);
    // Widened first: a damaged record index at the int limit must not wrap.
    const int64_t visits = std::max<int64_t>(0, static_cast<int64_t>(raid) + 1);
    const int reincarnations = store.getIntegerForKey(SavedKeys::REINCARNATION, 0);
    const float factor = 1.0f + REINCARNATION_BONUS * static_cast<float>(reincarnations);
    const std::string countUnit = settingString("common", "count_unit");
    const std::string values[STATUS_ROWS] = {
        countText(store, SavedKeys::TOTAL_COUNT, "class_unit"),
        countText(store, SavedKeys::HIGHEST_COUNT, "class_unit"),
        countText(store, SavedKeys::TAP_FECUNDITY_COUNT, "class_unit"),
        countText(store, SavedKeys::TAP_COUNT, "count_unit"),
        numberFormat(visits, countUnit),
        numberFormat(reincarnations, countUnit),
        numberFormatDouble(factor, ""),
    };

    const engine::Size panel = statusPanel->getContentSize();
    for (int r = 0; r < STATUS_ROWS; ++r) {
        engine::Vec2 title;
        engine::Vec2 value;
        if (r < STATUS_LIST_ROWS) {
            title = {STATUS_TITLE_X, panel.height - rowOffset(STATUS_TITLE_TOP, r)};
            value = {panel.width - STATUS_VALUE_RIGHT_MARGIN, panel.height - rowOffset(STATUS_VALUE_TOP, r)};
        } else if (r == STATUS_LIST_ROWS) {
            title = {STATUS_TITLE_X, panel.height - STATUS_LAST_TITLE_TOP};
            // Row 5 ends its value far from the right edge to leave room for row 6 on the same
            // line. In a panel 640 wide the value ends at x 270 and the next title starts at 380.
            value = {panel.width - STATUS_ROW5_VALUE_RIGHT_MARGIN, panel.height - STATUS_LAST_VALUE_TOP};
        } else {
            title = {STATUS_ROW6_TITLE_X, panel.height - STATUS_LAST_TITLE_TOP};
            value = {panel.width - STATUS_VALUE_RIGHT_MARGIN, panel.height - STATUS_LAST_VALUE_TOP};
        }
        engine::Label* titleLabel = blackLabel(settingString("record", "status", r), STATUS_FONT_SIZE,
                                               engine::Vec2(0, 1), engine::TextHAlignment::LEFT);
        titleLabel->setPosition(title);
        statusPanel->addChild(titleLabel, LABEL_Z, TAG_TEXT_LABEL);

        engine::Label* valueLabel =
            blackLabel(values[r], STATUS_FONT_SIZE, engine::Vec2(1, 1), engine::TextHAlignment::RIGHT);
        valueLabel->setPosition(value);
        statusPanel->addChild(valueLabel, LABEL_Z, r);
    }
}

// Does nothing while there is no panel or when no label carries the tag. An update that comes too
// early is simply dropped, as setStatusLabel reads the store itself when it runs.
void RecordScene::setStatusValue(int tag, const std::string& text) {
    if (statusPanel == nullptr) {
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(statusPanel->getChildByTag(tag))) {
        label->setString(text);
    }
}

// Takes the number from the store and not from the argument, so the new total must be written
// there before this is called.
void RecordScene::updateTotalLabel(engine::Ref*) {
    setStatusValue(0, countText(*keyValueStore, SavedKeys::TOTAL_COUNT, "class_unit"));
}

void RecordScene::updateHighestLabel(engine::Ref*) {
    setStatusValue(1, countText(*keyValueStore, SavedKeys::HIGHEST_COUNT, "class_unit"));
}

void RecordScene::setDiaryLabel() {
    engine::UserDefault& store = *keyValueStore;
    const int newest = store.getIntegerForKey(SavedKeys::RAID_COUNT, -1);
    const float top = diaryPanel->getContentSize().height - DIARY_TOP_MARGIN;
    int entry = 0;
    // Walks back from the newest visit and stops after visit 0 or once DIARY_ENTRIES frames stand.
    // With newest 1, visit 1 goes to x 95 and visit 0 to x 245; with -1 the panel stays empty.
    for (int n = newest; n >= 0 && entry < DIARY_ENTRIES; --n, ++entry) {
        const int classNumber = store.getIntegerForKey(SavedKeys::guestClassItem(n).c_str(), 0);
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("box01.png");
        // The order matters: box02.png is added after the icon at the same depth, so it is drawn
        // over it. Both sit with their lower left corner on that of the frame.
        for (const std::string& layer :
             {indexedName("chara_icon_%02d.png", classNumber), std::string("box02.png")}) {
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(layer);
            picture->setAnchorPoint(engine::Vec2(0, 0));
            picture->setPosition(0, 0);
            frame->addChild(picture);
        }
        const float x = DIARY_FIRST_X + DIARY_PITCH * static_cast<float>(entry);
        frame->setAnchorPoint(engine::Vec2(0.5f, 1));
        frame->setPosition(x, top);
        diaryPanel->addChild(frame, 0);

        engine::Label* date = blackLabel(
            cutUtf8(store.getStringForKey(SavedKeys::guestDatetime(n).c_str(), ""), MAX_DIARY_DATE_BYTES),
            DIARY_FONT_SIZE, engine::Vec2(0.5f, 1), engine::TextHAlignment::CENTER);
        // The date hangs 65 + 138 = 203 below the panel's top, centred under its frame by the
        // shared x.
        date->setPosition(x, top - DIARY_DATE_DROP);
        diaryPanel->addChild(date, LABEL_Z, TAG_TEXT_LABEL);
    }
}

void RecordScene::setCompleteLabel() {
    // Index k ties four lists together: these counts, the column positions and the settings'
    // "complete" and "limit" lists. A change of order in one of them needs the same change in the
    // others.
    const int counts[COMPLETE_COLUMNS] = {getReleaseClass(), getItemReleaseCount(), getMemoReleaseCount(),
                                          getPictureReleaseCount()};
    const int lineHeight = getLineHeight(COMPLETE_LINE_SIZE);
    for (int k = 0; k < COMPLETE_COLUMNS; ++k) {
        // The leading :: reaches the table of positions. Inside this class the plain name means
        // RecordScene::COMPLETE_COLUMNS, the number of columns.
        const CompleteColumn& column = ::COMPLETE_COLUMNS[k];

        engine::Label* title = blackLabel(settingString("record", "complete", k), COMPLETE_TITLE_SIZE,
                                          engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER);
        // Only the title gets tighter lines, 25 less than the common height, so a title of several
        // lines stays compact around its centre at y 120.
        title->setLineHeight(static_cast<float>(lineHeight - COMPLETE_TITLE_LINE_TRIM));
        title->setPosition(column.titleCentre, COMPLETE_TITLE_Y);
        completePanel->addChild(title, LABEL_Z, TAG_TEXT_LABEL);

        engine::Label* count = blackLabel(std::to_string(counts[k]), COMPLETE_COUNT_SIZE, engine::Vec2(1, 0),
                                          engine::TextHAlignment::CENTER);
        count->setLineHeight(static_cast<float>(lineHeight));
        count->setPosition(column.countRight, COMPLETE_COUNT_Y);
        completePanel->addChild(count, LABEL_Z, TAG_TEXT_LABEL);

        // Not a format of the table: the total is shown after a slash as it stands.
        engine::Label* total = blackLabel("/" + settingString("record", "limit", k), COMPLETE_TOTAL_SIZE,
                                          engine::Vec2(0.5f, 0), engine::TextHAlignment::CENTER);
        total->setLineHeight(static_cast<float>(lineHeight));
        total->setPosition(column.totalCentre, COMPLETE_TOTAL_Y);
        completePanel->addChild(total, LABEL_Z, TAG_TEXT_LABEL);
    }
}
