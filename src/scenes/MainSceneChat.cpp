// The two stage characters' chat: a conversation of two lines in speech
// bubbles every 15 s, taken in turn from the chat stage of the player's
// progress.

#include <algorithm>
#include <string>

#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TargetedAction.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "scenes/MainScene.h"

namespace {

// Texts made once: a bubble is made for every conversation.
const std::string LEFT_BUBBLE_FRAME = "02_oddman_text.png";
const std::string RIGHT_BUBBLE_FRAME = "01_noa_text.png";
constexpr int CHAT_FONT_SIZE = 18;
constexpr float CHAT_TEXT_WIDTH = 220;
constexpr int Z_BUBBLE = 90;
// STAND_LEFT and STAND_RIGHT are compared with the "stand" values of the settings and also index
// the two-element array in createChat, so they have to stay 0 and 1.
constexpr int STAND_LEFT = 0;
constexpr int STAND_RIGHT = 1;
constexpr int ALL_CLASSES = 10;
constexpr int STAGE_ENDING = 10;
constexpr int STAGE_EPILOGUE = 11;
constexpr int STAGE_ALL_CLASSES = 9;
// The delay of a second line is chosen by the stand that speaks it and counts from the start of
// the conversation, not from the end of the first line.
constexpr float LEFT_SECOND_LINE_DELAY = 1.0f;
constexpr float RIGHT_SECOND_LINE_DELAY = 1.5f;
// Counted from the start of the conversation, so a second line on the right, shown at 1.5 s, stays
// for 3.5 s. It has to be longer than both second-line delays and shorter than the chat interval,
// or bubbles of two conversations would overlap.
constexpr float BUBBLE_SECONDS = 5.0f;
constexpr float CHAT_INTERVAL_SECONDS = 15.0f;
constexpr int LINES_SHOWN = 2;

// The viewer's rows.
constexpr float VIEWER_LEFT_X = 50;
constexpr float VIEWER_RIGHT_X = 590;
constexpr float VIEWER_ROW_SPACING = 120;
constexpr const char* VIEWER_NAME = "chatTextViewer";
constexpr int Z_VIEWER = 1000;

engine::Label* chatLabel(const std::string& text) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, CHAT_FONT_SIZE);
    Common::setScreenWidth(label, CHAT_TEXT_WIDTH);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    label->setLineHeight(static_cast<float>(Common::getLineHeight(CHAT_FONT_SIZE) - 17));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

// The bubble of a stand with its text placed; null for an unknown stand.
engine::Sprite* chatBubble(int stand, const std::string& text) {
    const bool left = stand == STAND_LEFT;
    engine::Sprite* bubble =
        engine::Sprite::createWithSpriteFrameName(left ? LEFT_BUBBLE_FRAME : RIGHT_BUBBLE_FRAME);
    // Both callers take null as "leave this line out" and go on with the next one.
    if (bubble == nullptr) {
        return nullptr;
    }
    engine::Label* label = chatLabel(text);
    const engine::Size size = bubble->getContentSize();
    label->setPosition(size.width * 0.5f, size.height * 0.5f + (left ? 0.0f : 2.0f));
    bubble->addChild(label);
    return bubble;
}

}  // namespace

// While fewer than ten classes are released the stage is the released number less one: 1 gives
// stage 0, 9 gives stage 8, and 0 is held at stage 0. With all ten released the saved flags choose
// between the last three stages.
int MainScene::chatStageIndex() {
    const int released = getReleaseClass();
    if (released < ALL_CLASSES) {
        return released >= 1 ? released - 1 : 0;
    }
    // Asked before the ending flag, so the epilogue stage wins when both flags are set.
    if (keyValueStore->getBoolForKey(SavedKeys::SHOW_EPILOGUE, false)) {
        return STAGE_EPILOGUE;
    }
    if (keyValueStore->getBoolForKey(SavedKeys::SHOW_ENDING, false)) {
        return STAGE_ENDING;
    }
    return STAGE_ALL_CLASSES;
}

// Shows one conversation and then schedules itself again, so a single call keeps the chat going. A
// further call while that chain runs would start a second chain with its own bubbles.
void MainScene::createChat() {
    const int stage = chatStageIndex();
    const int count = getKeyCount(setting("chat", stage));
    // The saved key is the conversation to show now; the one after it is stored below, before
    // anything is drawn.
    int k = keyValueStore->getIntegerForKey(SavedKeys::CHAT_KEY, 0);
    // A key from another stage (or a damaged one) starts the stage over.
    if (k >= count || k < 0) {
        k = 0;
    }
    // The key wraps within the stage: with three conversations it runs 0, 1, 2 and back to 0.
    // Saving it here lets the chat go on with the next conversation after a restart.
    keyValueStore->setIntegerForKey(SavedKeys::CHAT_KEY, k + 1 < count ? k + 1 : 0);
    keyValueStore->flush();

    const engine::ValueVector& conversation = settingVector("chat", stage, k);
    // A short conversation is logged and still played with the lines it has; the loop below is
    // bounded by its size as well.
    if (static_cast<int>(conversation.size()) < LINES_SHOWN) {
        engine::logError("MainScene: chat stage %d conversation %d has fewer than two lines", stage, k);
    }
    // Each character gets one bubble at most: a second line of the same
    // stand, or a line of an unknown stand, is left out. The delays are the
    // scene layer's; their ends act on the bubbles (held by targeted actions).
    engine::Sprite* shown[2] = {nullptr, nullptr};
    for (int i = 0; i < LINES_SHOWN && i < static_cast<int>(conversation.size()); ++i) {
        const int stand = settingInt("chat", stage, k, i, "stand");
        // This check has to come before the lookups below, because the stand is used as an index
        // into shown.
        if (stand != STAND_LEFT && stand != STAND_RIGHT) {
            engine::logWarn("MainScene: chat stage %d conversation %d line %d has stand %d", stage, k, i,
                            stand);
            continue;
        }
        engine::Node* speaker = stand == STAND_LEFT ? stageChara00 : stageChara01;
        if (speaker == nullptr || shown[stand] != nullptr) {
            continue;
        }
        // The bubble becomes a child of its speaker, so the positions below are in the speaker's
        // own coordinates and the bubble moves with the character.
        engine::Sprite* bubble = chatBubble(stand, settingStringRef("chat", stage, k, i, "chat"));
        if (bubble == nullptr) {
            continue;
        }
        if (stand == STAND_LEFT) {
            // The bottom right corner is the anchor, so a bubble on the left spreads away from the
            // speaker to the left. For a speaker 300 high the corner lies at (-25, 95).
            bubble->setAnchorPoint(engine::Vec2(1, 0));
            bubble->setPosition(-25, speaker->getContentSize().height * 0.5f - 55);
        } else {
            bubble->setAnchorPoint(engine::Vec2(0, 0));
            bubble->setPosition(-10, -25);
        }
        bubble->setVisible(false);
        speaker->addChild(bubble, Z_BUBBLE);
        shown[stand] = bubble;
        // The test is on the line number, not on whether a bubble is already up: if the first line
        // was left out, the second still waits for its delay.
        if (i == 0) {
            bubble->setVisible(true);
        } else {
            const float delay = stand == STAND_LEFT ? LEFT_SECOND_LINE_DELAY : RIGHT_SECOND_LINE_DELAY;
            runAction(
                engine::Sequence::create({engine::DelayTime::create(delay),
                                          engine::TargetedAction::create(bubble, engine::Show::create())}));
        }
    }

    // Null entries (a stand without a bubble) are left out of the sequence.
    auto removal = [](engine::Sprite* bubble) -> engine::FiniteTimeAction* {
        return bubble != nullptr ? engine::TargetedAction::create(bubble, engine::RemoveSelf::create(true))
                                 : nullptr;
    };
    // One sequence clears both bubbles. The array is read now, while the sequence is built, so the
    // bubbles of a later conversation are not touched by it.
    runAction(engine::Sequence::create({engine::DelayTime::create(BUBBLE_SECONDS), removal(shown[STAND_LEFT]),
                                        removal(shown[STAND_RIGHT])}));
    runAction(engine::Sequence::create({engine::DelayTime::create(CHAT_INTERVAL_SECONDS),
                                        engine::CallFunc::create([this] { createChat(); })}));
}

// Works in two passes: the first counts rows to size the inner container, the second places the
// bubbles from the top down.
void MainScene::debugeChatText() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::ScrollView* viewer = engine::ui::ScrollView::create();
    viewer->setName(VIEWER_NAME);
    viewer->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    viewer->setTouchEnabled(true);
    viewer->setContentSize(window);

    const engine::ValueVector& stages = settingVector("chat");
    int rows = 0;
    for (const engine::Value& stage : stages) {
        rows += getKeyCount(stage) * LINES_SHOWN;
    }
    // The extra row leaves a margin at the top: 20 rows give 120 * 21 = 2520, the first bubble
    // sits at 2400 and the twentieth at 120. The window height is the lower limit, so a few rows
    // still fill the view.
    const float height = std::max(window.height, VIEWER_ROW_SPACING * static_cast<float>(rows + 1));
    viewer->setInnerContainerSize(engine::Size(window.width, height));

    float y = height - VIEWER_ROW_SPACING;
    for (int s = 0; s < static_cast<int>(stages.size()); ++s) {
        const int conversations = getKeyCount(stages[s]);
        for (int c = 0; c < conversations; ++c) {
            const int lines = getKeyCount(setting("chat", s, c));
            for (int i = 0; i < lines; ++i) {
                const int stand = settingInt("chat", s, c, i, "stand");
                engine::Sprite* bubble = chatBubble(stand, settingString("chat", s, c, i, "chat"));
                // The height is lowered after a bubble is placed, so a skipped line leaves no gap.
                if (bubble == nullptr) {
                    continue;
                }
                // Left bubbles are anchored at their left edge and right ones at their right edge,
                // so bubbles of different widths line up along both sides.
                bubble->setAnchorPoint(engine::Vec2(stand == STAND_LEFT ? 0.0f : 1.0f, 0.5f));
                bubble->setPosition(stand == STAND_LEFT ? VIEWER_LEFT_X : VIEWER_RIGHT_X, y);
                viewer->addChild(bubble);
                y -= VIEWER_ROW_SPACING;
            }
        }
    }

    // The button is added to the layer and not to the scroll view, so it keeps its corner while
    // the texts scroll.
    engine::ui::Button* close = engine::ui::Button::create("layoutdata/white.png");
    close->setName("btnCloseChatViewer");
    close->setAnchorPoint(engine::Vec2(1, 1));
    close->setPosition(engine::Vec2(window.width, window.height));
    close->addTouchEventListener(
        [this, viewer, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) {
                return;
            }
            // Disabled at once so that a second tap before the removal cannot queue another one.
            close->setEnabled(false);
            // The references are copied into the callback and keep both nodes alive until it has
            // run, even if something else takes them off the layer first.
            engine::RefPtr<engine::ui::ScrollView> heldViewer(viewer);
            engine::RefPtr<engine::ui::Button> heldClose(close);
            // Removed on the next step, not inside the button's own touch handling.
            runAction(engine::CallFunc::create([heldViewer, heldClose] {
                heldViewer->removeFromParentAndCleanup(true);
                heldClose->removeFromParentAndCleanup(true);
            }));
        });
    addChild(viewer, Z_VIEWER);
    addChild(close, Z_VIEWER + 1);
}
