// The stage effects a story line can run: black-outs and fades by solid
// covers, a shake of the whole stage, a jump of the two characters and the
// white flash that leaves the ending picture behind. The story tap is off
// while an effect runs; each effect hands it back when the stage is still
// again, and two of them show the next line by themselves.

#include "story/StoryPlayer.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* END_PICTURE = "layoutdata/jpg/end.jpg";
constexpr float TOP_COVER_HEIGHT = 586;
constexpr int Z_COVER_BEHIND = 1;
constexpr int Z_COVER_FRONT = 3;
constexpr int Z_COVER_TOP = 99;
constexpr float JUMP_HEIGHT = 50;
constexpr float JUMP_STEP_SECONDS = 0.2f;

engine::ui::Layout* makeCover(const engine::Color3B& colour, float width, float height, uint8_t opacity,
                              float top) {
    engine::ui::Layout* cover = engine::ui::Layout::create();
    cover->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    cover->setBackGroundColor(colour);
    cover->setContentSize(engine::Size(width, height));
    cover->setAnchorPoint(engine::Vec2(0, 1));
    cover->setPosition(0, top);
    cover->setOpacity(opacity);
    return cover;
}

engine::CallFunc* call(std::function<void()> function) {
    return engine::CallFunc::create(std::move(function));
}

// Removing a node stops its actions, so whatever follows the removal runs in
// the same callback.
engine::CallFunc* removeThen(engine::Node* node, std::function<void()> then) {
    return engine::CallFunc::create([node, then = std::move(then)] {
        node->removeFromParentAndCleanup(true);
        then();
    });
}

// Up, down, up, down: one character's jump.
engine::Sequence* jumpMoves() {
    const engine::Vec2 up(0, JUMP_HEIGHT);
    const engine::Vec2 down(0, -JUMP_HEIGHT);
    return engine::Sequence::create(
        {engine::MoveBy::create(JUMP_STEP_SECONDS, up), engine::MoveBy::create(JUMP_STEP_SECONDS, down),
         engine::MoveBy::create(JUMP_STEP_SECONDS, up), engine::MoveBy::create(JUMP_STEP_SECONDS, down)});
}

}  // namespace

void StoryPlayer::playScenarioAction(const std::string& word) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float stageHeight = storyLayer->getContentSize().height;
    engine::ui::Button* tap = storyTapButton;
    auto tapBack = [tap] { tap->setEnabled(true); };
    auto nextLine = [this, tap] {
        tap->setEnabled(true);
        updateScenario();
    };
    // The fade-out words take away the cover an earlier word put up; without
    // one there is nothing to fade, and the tap must not stay off for good.
    auto fadeOutCover = [&](float seconds) {
        storyLayer->removeChildByTag(TAG_LAYOUT_COVER, true);
        engine::Node* cover = storyLayer->getChildByTag(TAG_COVER);
        if (cover == nullptr) {
            engine::logWarn("Common::playScenarioAction: \"%s\" in scenario %d finds no cover to fade",
                            word.c_str(), scenarioId);
            tapBack();
            return;
        }
        cover->runAction(
            engine::Sequence::create({engine::FadeOut::create(seconds), removeThen(cover, tapBack)}));
    };

    if (word == "black") {
        storyBackground->addChild(
            makeCover(engine::Color3B::BLACK, window.width, window.height, 255, window.height));
        tapBack();
    } else if (word == "hide_black") {
        engine::ui::Layout* cover =
            makeCover(engine::Color3B::BLACK, window.width, window.height, 0, window.height);
        storyLayer->addChild(cover, Z_COVER_TOP, TAG_COVER);
        engine::ui::Widget* background = storyBackground;
        cover->runAction(engine::Sequence::create(
            {engine::FadeIn::create(0.4f), call([background] { background->removeAllChildren(); }),
             engine::DelayTime::create(1.0f), engine::FadeOut::create(0.2f), removeThen(cover, nextLine)}));
    } else if (word == "prologue_whiteout") {
        fadeOutCover(0.5f);
    } else if (word == "delayBlackFadeIn" || word == "blackFadeIn") {
        engine::ui::Layout* cover =
            makeCover(engine::Color3B::BLACK, window.width, TOP_COVER_HEIGHT, 0, stageHeight);
        storyLayer->addChild(cover, Z_COVER_FRONT, TAG_COVER);
        const float delay = word == "delayBlackFadeIn" ? 2.0f : 0.0f;
        cover->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay), engine::FadeIn::create(0.4f), call(tapBack)}));
    } else if (word == "blackFadeOut") {
        fadeOutCover(0.4f);
    } else if (word == "blackBg") {
        storyLayer->addChild(makeCover(engine::Color3B::BLACK, window.width, DESIGN_HEIGHT, 255, stageHeight),
                             Z_COVER_BEHIND, TAG_COVER);
        tapBack();
    } else if (word == "blackFadeInOut") {
        engine::ui::Layout* cover =
            makeCover(engine::Color3B::BLACK, window.width, DESIGN_HEIGHT, 0, stageHeight);
        storyLayer->addChild(cover, Z_COVER_FRONT, TAG_COVER);
        cover->runAction(
            engine::Sequence::create({engine::FadeIn::create(0.4f), engine::DelayTime::create(0.5f),
                                      engine::FadeOut::create(0.4f), removeThen(cover, tapBack)}));
    } else if (word == "shake") {
        storyLayer->runAction(
            engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(70, 50)),
                                      engine::MoveBy::create(0.2f, engine::Vec2(-100, -80)),
                                      engine::MoveBy::create(0.1f, engine::Vec2(30, 30)), call(tapBack)}));
    } else if (word == "jump") {
        engine::Node* left = storyLayer->getChildByTag(TAG_LEFT_CHARACTER);
        engine::Node* right = storyLayer->getChildByTag(TAG_RIGHT_CHARACTER);
        // The tap comes back with the left figure's last move; a stage without
        // one must still give it back, through the right figure or at once.
        if (left != nullptr) {
            left->runAction(engine::Sequence::create({jumpMoves(), call(tapBack)}));
        }
        if (right != nullptr) {
            right->runAction(left != nullptr ? static_cast<engine::Action*>(jumpMoves())
                                             : engine::Sequence::create({jumpMoves(), call(tapBack)}));
        }
        if (left == nullptr && right == nullptr) {
            engine::logWarn("Common::playScenarioAction: \"jump\" in scenario %d with nobody on the stage",
                            scenarioId);
            tapBack();
        }
    } else if (word == "end_still") {
        engine::ui::Layout* flash =
            makeCover(engine::Color3B::WHITE, window.width, window.height, 0, window.height);
        flash->setName(STORY_FLASH_NAME);
        stage_.addChild(flash, Z_COVER_TOP);
        engine::ui::Widget* background = storyBackground;
        const float top = window.height;
        flash->runAction(engine::Sequence::create(
            {engine::FadeIn::create(0.5f), call([background, top] {
                 engine::Sprite* picture = engine::Sprite::create(END_PICTURE);
                 picture->setAnchorPoint(engine::Vec2(0, 1));
                 picture->setPosition(0, top);
                 background->addChild(picture);
             }),
             engine::DelayTime::create(1.3f), engine::FadeOut::create(0.4f), removeThen(flash, nextLine)}));
    } else {
        // A word the player does not know would leave the story stuck on this line.
        engine::logError("Common::playScenarioAction: scenario %d names an unknown action \"%s\"", scenarioId,
                         word.c_str());
        tapBack();
    }
}
