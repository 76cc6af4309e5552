// The picture dialog: one class's memory picture with three share buttons.
// Closing it on the home scene once all ten pictures are collected, before
// the ending has been seen, starts the ending under a black fade.

#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* PICTURE_DIALOG_FILE = "layoutdata/DialogPicture.json";
constexpr float PICTURE_X_OFFSET = 12;
constexpr float PICTURE_Y = 190;
constexpr const char* ENDING_COVER_NAME = "pictureEndingFade";
// The cover lasts 0.5 + 1.3 + 0.4 = 2.2 seconds in all. The story starts at 0.5, which leaves it
// 1.3 seconds under full black before it begins to show.
constexpr float ENDING_FADE_IN_SECONDS = 0.5f;
constexpr float ENDING_HOLD_SECONDS = 1.3f;
constexpr float ENDING_FADE_OUT_SECONDS = 0.4f;

}  // namespace

// Class numbers run from 1 to CLASS_COUNT. A key that was never saved reads as false, so one
// missing picture is enough to end the search.
bool Common::allReleasePicture() {
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (!keyValueStore->getBoolForKey(SavedKeys::classPicture(n).c_str(), false)) {
            return false;
        }
    }
    return true;
}

// classNumber counts from 1, as in allReleasePicture. The three share buttons are kept in members,
// so opening another picture dialog overwrites them.
void Common::createPictureDialog(int classNumber) {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(PICTURE_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, PICTURE_DIALOG_FILE);
    lineButton = findButton(panel, "btnLine", PICTURE_DIALOG_FILE);
    twitterButton = findButton(panel, "btnTwitter", PICTURE_DIALOG_FILE);
    facebookButton = findButton(panel, "btnFacebook", PICTURE_DIALOG_FILE);

    // The share texts are indexed from 0, hence the minus 1: class 1 takes entry 0. The image
    // names below keep the class number itself, so class 3 gives memories_03.png.
    const std::string shareText = settingText({"share", "base_android"}, "s",
                                              settingString({"share", "picture", classNumber - 1}).c_str());
    const std::string shareImage = indexedName("share_memories/memories_%02d.png", classNumber);
    // The dialog stays open: each press asks the host again. No share boost
    // follows a picture share, so nothing is marked pending.
    engine::ui::Button* shareButtons[] = {lineButton, twitterButton, facebookButton};
    // The buttons are paired with SHARE_BUTTONS by index, so this array must keep the table's
    // order, or a press would share with the wrong kind. A button the layout lacks is skipped and
    // the others still work.
    for (int i = 0; i < 3; ++i) {
        if (shareButtons[i] == nullptr) {
            continue;
        }
        const int kind = SHARE_BUTTONS[i].kind;
        // Text, image name and kind are captured by value because the listener runs after this
        // function has returned.
        shareButtons[i]->addTouchEventListener(
            [shareText, shareImage, kind](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_PRESS);
                shareWithHost(shareText, kind, shareImage);
            });
    }

    if (engine::ui::Button* close = findButton(panel, "btnClose", PICTURE_DIALOG_FILE)) {
        close->addTouchEventListener(
            [this, root](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                // A second press during the fade would start the ending twice.
                if (auto* button = dynamic_cast<engine::ui::Button*>(sender))
                    button->setEnabled(false);
                Sounds::playSE(SE_CLOSE);
                hideDialog(root);
                // All three conditions must hold. SHOW_ENDING is only read here, and an unset
                // value counts as not seen yet.
                if (allReleasePicture() && GameManager::getInstance()->sceneId == SceneId::Home &&
                    !keyValueStore->getBoolForKey(SavedKeys::SHOW_ENDING, false)) {
                    startEndingFade();
                }
            });
    }

    const engine::Size panelSize = panel->getContentSize();
    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName(indexedName("memories_%02d.png", classNumber));
    // Anchored at its bottom centre, the picture keeps its lower edge at y = 190 whatever its
    // height. A 600 px wide panel puts its centre at x = 312.
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(panelSize.width * 0.5f + PICTURE_X_OFFSET, PICTURE_Y);
    panel->addChild(picture);

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, POP_SECONDS);
}

// Lays a black sheet over the window and lets one sequence run the change: fade in, start the
// ending, hold, fade out, remove. The order matters: a story started before the fade is complete
// would be seen appearing, and without the final removal the cover would stay in the layer as an
// invisible child.
void Common::startEndingFade() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::Layout* cover = engine::ui::Layout::create();
    cover->setName(ENDING_COVER_NAME);
    cover->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    cover->setBackGroundColor(engine::Color3B::BLACK);
    cover->setOpacity(0);
    cover->setContentSize(window);
    // Anchor and position both name the top left corner, so the sheet reaches from y = 0 up to the
    // window's height.
    cover->setAnchorPoint(engine::Vec2(0, 1));
    cover->setPosition(0, window.height);
    addChild(cover, Z_FADE);
    // The story layer opens under the cover while it is fully black.
    cover->runAction(engine::Sequence::create(
        {engine::FadeIn::create(ENDING_FADE_IN_SECONDS),
         engine::CallFunc::create([this] { scenarioStart(ScenarioId::Ending); }),
         engine::DelayTime::create(ENDING_HOLD_SECONDS), engine::FadeOut::create(ENDING_FADE_OUT_SECONDS),
         engine::RemoveSelf::create(true)}));
}
