// The header of the play scenes and the count tick that feeds it.

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* HEADER_LAYOUT = "layoutdata/Header.json";
constexpr const char* UNIT_FRAME = "big_unit.png";
constexpr int COUNT_FONT_SIZE = 28;
constexpr int RATE_FONT_SIZE = 24;
constexpr float RATE_ICON_SCALE = 0.8f;
constexpr float RATE_ICON_PULSE_SCALE = 0.92f;
// The icon's pulse constant is absolute while this one is relative: 0.8 * 1.15 = 0.92, so text and
// icon swell in the same proportion. Change one and the other has to follow.
constexpr float PULSE_SCALE_FACTOR = 1.15f;
// Shorter than the 0.5 s period of the pulse timer, so a scaling has finished before the next step
// reads the scale to choose its direction.
constexpr float PULSE_STEP_SECONDS = 0.4f;
constexpr float TICK_SECONDS = 0.05f;
// Room for the longest text of a count held at the ceiling (about 9.2e18,
// grouped or with six decimals, and its unit), so that a count gaining a
// digit never regrows the tick's texts.
constexpr size_t COUNT_TEXT_CAPACITY = 64;
const engine::Color3B BOOST_COLOUR(239, 251, 12);

// The rate label's resting scale, in single precision as it is compared.
float rateLabelScale() {
    return static_cast<float>(RATE_FONT_SIZE) / BITMAP_FONT_SIZE;
}

// The boost pulse's timer; a named string so that asking for it every tick
// builds no key.
const std::string PULSE_TIMER = "fecundityLabelScalAnimation";

// Writes into the caller's string instead of returning one, so the room reserved in createNaviBar
// is reused on every tick.
void writeRateText(int64_t rate, std::string& text) {
    // Both forms end up with three blanks before the unit: numberFormat puts
    // one before its (empty) unit from 1000 on.
    Common::writeNumberFormat(rate, "", text);
    text += rate < 1000 ? "   /sec." : "  /sec.";
}

// The content size is in the node's own units, before scaling; the product is the width the node
// takes up in its parent, which is what positions beside it need.
float scaledWidth(const engine::Node* node) {
    return node->getContentSize().width * node->getScale();
}

}  // namespace

// The order matters: placeHeaderLabels and the tick find the two labels and two icons by tag under
// headerLayout and use them unchecked, so all four must be attached before either runs.
void Common::createNaviBar() {
    header = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(HEADER_LAYOUT);
    // The cast yields null both when the widget is missing and when it is no button;
    // wireHeaderButton accepts null for either case.
    helpButton = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(header, "btnHelp"));
    settingButton =
        dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(header, "btnSetting"));
    wireHeaderButton(helpButton, &Common::createHelpDialog);
    wireHeaderButton(settingButton, &Common::createSettingDialog);

    addChild(header, Z_BAR, TAG_HEADER);
    // With the anchor on the top left corner, a y equal to the window height puts the header's
    // upper edge at the top of the window, whatever the height of the layout.
    header->setAnchorPoint(engine::Vec2(0, 1));
    header->setPositionY(engine::Director::getInstance()->getWinSize().height);

    headerLayout = engine::ui::Helper::seekWidgetByName(header, "layoutHeader");
    if (headerLayout == nullptr) {
        engine::logError("Common: %s has no \"layoutHeader\"; the count is shown on the header itself",
                         HEADER_LAYOUT);
        headerLayout = header;
    }

    const float w = header->getContentSize().width;
    const float h = header->getContentSize().height;

    engine::Label* countLabel = createWithFont("", GAME_FONT, COUNT_FONT_SIZE);
    countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    countLabel->setPosition(w / 2, h / 2 + 14);
    countLabel->setColor(engine::Color3B::WHITE);
    countLabel->setAlignment(engine::TextHAlignment::CENTER);
    headerLayout->addChild(countLabel, Z_HEADER_CONTENT, TAG_COUNT_LABEL);

    engine::Sprite* countIcon = engine::Sprite::createWithSpriteFrameName(UNIT_FRAME);
    countIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Only y is fixed here. The x of either icon depends on the width of its text, so
    // placeHeaderLabels sets it.
    countIcon->setPositionY(h / 2 + 14);
    headerLayout->addChild(countIcon, Z_HEADER_CONTENT, TAG_COUNT_ICON);

    engine::Label* rateLabel = createWithFont("", GAME_FONT, RATE_FONT_SIZE);
    rateLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    rateLabel->setPosition(w / 2, h / 2 - 18);
    rateLabel->setColor(engine::Color3B::WHITE);
    rateLabel->setAlignment(engine::TextHAlignment::CENTER);
    headerLayout->addChild(rateLabel, Z_HEADER_CONTENT, TAG_RATE_LABEL);

    engine::Sprite* rateIcon = engine::Sprite::createWithSpriteFrameName(UNIT_FRAME);
    rateIcon->setScale(RATE_ICON_SCALE);
    rateIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    rateIcon->setPositionY(h / 2 - 19);
    headerLayout->addChild(rateIcon, Z_HEADER_CONTENT, TAG_RATE_ICON);

    for (std::string* text : {&tickCountText, &headerCountText, &headerRateText}) {
        text->reserve(COUNT_TEXT_CAPACITY);
    }
    // Fills the still empty labels at once; otherwise they would stay blank until the first tick.
    placeHeaderLabels();
    schedule([this](float dt) { updateNaviBarLabel(dt); }, "updateNaviBarLabel", TICK_SECONDS);
}

// The dialog to open comes as a member pointer, so one listener body serves both buttons. A
// missing button is logged and skipped, and the rest of the header still works.
void Common::wireHeaderButton(engine::ui::Button* button, void (Common::*open)()) {
    if (button == nullptr) {
        engine::logError("Common: %s lacks a header button", HEADER_LAYOUT);
        return;
    }
    button->addTouchEventListener([this, open](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Acts on release only, and ignores the press while a story layer is up, so no dialog
        // opens over a story.
        if (type != engine::ui::Widget::TouchEventType::ENDED || isStoryPlaying()) {
            return;
        }
        Sounds::playSE(SE_PRESS);
        (this->*open)();
    });
}

bool Common::isStoryPlaying() const {
    return getChildByTag(TAG_STORY_LAYER) != nullptr;
}

// Writes the saved count and rate into the header and puts each unit icon
// right after its text.
void Common::placeHeaderLabels() {
    auto* countLabel = static_cast<engine::Label*>(headerLayout->getChildByTag(TAG_COUNT_LABEL));
    engine::Node* countIcon = headerLayout->getChildByTag(TAG_COUNT_ICON);
    auto* rateLabel = static_cast<engine::Label*>(headerLayout->getChildByTag(TAG_RATE_LABEL));
    engine::Node* rateIcon = headerLayout->getChildByTag(TAG_RATE_ICON);
    const float w = header->getContentSize().width;

    const int64_t count = readCountInt64(*keyValueStore, SavedKeys::CURRENT_COUNT);
    writeNumberFormat(count, "", headerCountText);
    countLabel->setString(headerCountText);
    // The label is centred on w / 2, so half its scaled width reaches its right edge. From 1000 on
    // the text already ends in a blank, hence the smaller gap: with w = 640 and a text 100 wide,
    // the icon is at 385 for a count of 500 and at 380 for 5000.
    countIcon->setPositionX(w / 2 + scaledWidth(countLabel) / 2 + (count < 1000 ? 15 : 10));

    const int64_t rate = readCountInt64(*keyValueStore, SavedKeys::FECUNDITY);
    writeRateText(rate, headerRateText);
    rateLabel->setString(headerRateText);
    // Here the icon goes back into the text, towards the blanks kept before the unit: at rest
    // 81.25 * 0.8 = 65 left of the right edge. The offset grows with the icon's scale, so it
    // follows the pulse.
    rateIcon->setPositionX(w / 2 + scaledWidth(rateLabel) / 2 - 81.25f * rateIcon->getScale());
}

void Common::updateNaviBarLabel(float dt) {
    const GameManager* manager = GameManager::getInstance();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();

    // The store holds the real count; it is read anew each tick, so changes saved elsewhere
    // between ticks are kept and built upon.
    const double count = readCountDouble(*keyValueStore, SavedKeys::CURRENT_COUNT);
    const double rate = readCountDouble(*keyValueStore, SavedKeys::FECUNDITY);
    const float ticksPerSecond = 1.0f / dt;
    // Equals rate * dt: a rate of 100 with dt = 0.05 gives 20 ticks per second and adds 5. A late
    // tick with dt = 0.1 adds 10, so the income per second holds.
    const double increment = rate / ticksPerSecond;

    double n = addCounts(count, increment);
    if (n < 0) {
        // A count driven below zero can only come from an overflow upstream.
        n = COUNT_CEILING;
    }
    const double total = readCountDouble(*keyValueStore, SavedKeys::TOTAL_COUNT);
    if (n > readCountDouble(*keyValueStore, SavedKeys::HIGHEST_COUNT)) {
        // One buffer serves the highest, current and total counts in turn, so each must be handed
        // to the store before the next is written over it.
        writeSixDecimalText(n, tickCountText);
        keyValueStore->setStringForKey(SavedKeys::HIGHEST_COUNT, tickCountText);
        if (manager->sceneId == SceneId::Record) {
            center->postNotification("update_highest_status");
        }
    }
    writeSixDecimalText(n, tickCountText);
    keyValueStore->setStringForKey(SavedKeys::CURRENT_COUNT, tickCountText);
    // The total grows by the increment alone and is not derived from n, so a lower current count
    // never pulls it down here.
    writeSixDecimalText(addCounts(total, increment), tickCountText);
    keyValueStore->setStringForKey(SavedKeys::TOTAL_COUNT, tickCountText);
    keyValueStore->flush();

    // Must follow the writes above, since it reads the count back from the store.
    placeHeaderLabels();

    auto* rateLabel = headerLayout->getChildByTag(TAG_RATE_LABEL);
    engine::Node* rateIcon = headerLayout->getChildByTag(TAG_RATE_ICON);
    if (keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY) != NO_BOOST_KEY ||
        keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false)) {
        rateLabel->setColor(BOOST_COLOUR);
        rateIcon->setColor(BOOST_COLOUR);
        schedule([this](float step) { fecundityLabelScalAnimation(step); }, PULSE_TIMER, 0.5f, REPEAT_FOREVER,
                 0.5f);
    } else {
        // The timer's presence marks the first tick after a boost. Without this check a new pair
        // of scalings would start on every tick without a boost.
        if (isScheduled(PULSE_TIMER)) {
            unschedule(PULSE_TIMER);
            rateLabel->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, rateLabelScale()));
            rateIcon->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, RATE_ICON_SCALE));
        }
        rateLabel->setColor(engine::Color3B::WHITE);
        rateIcon->setColor(engine::Color3B::WHITE);
    }

    if (manager->sceneId == SceneId::Record) {
        center->postNotification("update_status");
    }

    // Runs once per return to the foreground: the flag is cleared at the end of the block. Either
    // a guest is visiting now, or a visit ended meanwhile and is only closed.
    if (keyValueStore->getBoolForKey(SavedKeys::WILL_ENTER_FOREGROUND, false)) {
        if (keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) &&
            keyValueStore->getBoolForKey(SavedKeys::GUEST_NOW, false)) {
            const int record = keyValueStore->getIntegerForKey(SavedKeys::RAID_COUNT, -1);
            const int guestClass =
                keyValueStore->getIntegerForKey(SavedKeys::guestClassItem(record).c_str(), 0);
            if (manager->sceneId == SceneId::Home &&
                keyValueStore->getBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, false)) {
                // The guest from before the time away leaves, but the one who came meanwhile is
                // visiting now: hideGuest ends a visit, so the visit is put back.
                hideGuest();
                keyValueStore->setBoolForKey(SavedKeys::GUEST_NOW, true);
            }
            // Consumed here on every scene: another scene shows no guest sprite to send away.
            keyValueStore->setBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, false);
            // Both guest timers are dropped first, so that only the going-home countdown runs,
            // started afresh.
            unschedule("guestCountDown");
            unschedule("guestGoHomeCountDown");
            schedule([this](float step) { guestGoHomeCountDown(step); }, "guestGoHomeCountDown", 1.0f,
                     REPEAT_FOREVER, 0.1f);
            // The guest can be added directly only on the home scene; from another scene a batch
            // for the home scene is added instead.
            if (manager->sceneId == SceneId::Home) {
                addGuest(guestClass);
            } else {
                addBatch(SceneId::Home);
            }
        } else if (keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) &&
                   keyValueStore->getBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, false)) {
            keyValueStore->setBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, false);
            endVisitThatEndedWhileAway();
        }
        if (manager->sceneId == SceneId::Flower) {
            center->postNotification("init_guest");
        }
        keyValueStore->setBoolForKey(SavedKeys::WILL_ENTER_FOREGROUND, false);
        keyValueStore->flush();
    }

    // Set when the movie dialog starts a video, after it saved the track's id. An id of 0 is the
    // default for no stored track, so there is nothing to start.
    if (bgmRestorePending && savedBgmId != 0) {
        bgmRestorePending = false;
        Sounds::playBgm(savedBgmId, true);
    }
}

void Common::fecundityLabelScalAnimation(float) {
    engine::Node* rateLabel = headerLayout->getChildByTag(TAG_RATE_LABEL);
    engine::Node* rateIcon = headerLayout->getChildByTag(TAG_RATE_ICON);
    const float rest = rateLabelScale();
    // The current scale decides the direction, so no flag is kept: above rest it shrinks,
    // otherwise it swells. This relies on a finished shrink landing on the same float that
    // rateLabelScale returns; a value slightly above would cost one swell.
    if (rateLabel->getScale() > rest) {
        rateLabel->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, rest));
        rateIcon->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, RATE_ICON_SCALE));
    } else {
        rateLabel->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, rest * PULSE_SCALE_FACTOR));
        rateIcon->runAction(engine::ScaleTo::create(PULSE_STEP_SECONDS, RATE_ICON_PULSE_SCALE));
    }
}
