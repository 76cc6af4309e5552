// The class memo: page 1 (picture, name plate, memo text) is always readable;
// page 2 starts as a black silhouette under a price line and is bought with
// the count, after which it shows in colour with a row of share buttons.
// The arrows switch pages; every opening starts on page 1.

#include <cstdint>
#include <string>

#include "common/Common.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ClosableDialog.h"
#include "dialogs/ContentDialogParts.h"
#include "dialogs/PagingArrow.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/TintTo.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* MEMO_DIALOG_FILE = "layoutdata/DialogMemo.json";
constexpr int MEMO_TEXT_SIZE = 26;
constexpr int PRICE_TEXT_SIZE = 30;
constexpr float UNLOCK_TINT_SECONDS = 0.5f;
constexpr float YES_FADE_SECONDS = 0.3f;
constexpr float SHARE_ROW_FADE_SECONDS = 0.4f;

// Looks the line up by tag on every call instead of keeping a pointer. After the purchase has
// removed the line the lookup finds nothing and the call has no effect.
void setPriceLineVisible(engine::Node* panel, bool visible) {
    if (engine::Node* priceLine = panel->getChildByTag(TAG_PRICE_LABEL)) {
        priceLine->setVisible(visible);
    }
}

}  // namespace

// Builds both pages at once and lets the arrows switch their visibility. The saved flag of the
// class decides whether page 2 gets its share row or the silhouette, price line and buy button.
void Common::createMemoDialog(int classNumber) {
    const int n = classNumber;
    const std::string boughtKey = SavedKeys::classMemo(n);
    // A class with no saved flag counts as not bought.
    const bool bought = keyValueStore->getBoolForKey(boughtKey.c_str(), false);

    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(MEMO_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, MEMO_DIALOG_FILE);
    engine::ui::Button* close = findButton(panel, "btnClose", MEMO_DIALOG_FILE);
    engine::ui::Widget* page1 = findWidget(panel, "layoutPage01", MEMO_DIALOG_FILE);
    engine::ui::Widget* page2 = findWidget(panel, "layoutPage02", MEMO_DIALOG_FILE);
    // A damaged layout still opens: the missing page's content goes on the panel.
    if (page1 == nullptr)
        page1 = panel;
    if (page2 == nullptr)
        page2 = panel;
    page1->setVisible(true);
    engine::ui::Widget* shareRow = findWidget(page2, "layoutSns", MEMO_DIALOG_FILE);
    engine::ui::Button* yes = findButton(page2, "btnYes", MEMO_DIALOG_FILE);
    const engine::Size panelSize = panel->getContentSize();

    const engine::Size page1Size = page1->getContentSize();
    // The two picture names pad differently: class 3 uses "03_memo00.png" here but
    // "name_chara_3.png" for its name plate.
    engine::Sprite* picture1 = engine::Sprite::createWithSpriteFrameName(indexedName("%02d_memo00.png", n));
    picture1->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture1->setPosition(page1Size.width * 0.5f - 5, 250);
    page1->addChild(picture1);
    if (engine::ui::Widget* plateHolder = findWidget(page1, "imgLabel", MEMO_DIALOG_FILE)) {
        engine::Sprite* plate =
            engine::Sprite::createWithSpriteFrameName(indexedName("name_chara_%d.png", n));
        plate->setAnchorPoint(engine::Vec2(0, 0));
        plate->setPosition(0, 0);
        plateHolder->addChild(plate);
    }
    engine::Label* memoText = createWithFont(settingString("classes", n, "memo"), GAME_FONT, MEMO_TEXT_SIZE);
    memoText->setAnchorPoint(engine::Vec2(0.5f, 1));
    memoText->setPosition(page1Size.width * 0.5f, 145);
    memoText->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    memoText->setColor(engine::Color3B::BLACK);
    setScreenWidth(memoText, panelSize.width);
    // A child of page 1, so it hides and shows with that page and needs no handling in showPage.
    page1->addChild(memoText, 2, TAG_TEXT_LABEL);

    const engine::Size page2Size = page2->getContentSize();
    engine::Sprite* picture2 = engine::Sprite::createWithSpriteFrameName(indexedName("%02d_memo01.png", n));
    picture2->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture2->setPosition(page2Size.width * 0.5f - 8, 150);
    page2->addChild(picture2);

    if (bought) {
        if (shareRow != nullptr)
            shareRow->setVisible(true);
    } else {
        // A sprite's colour multiplies its texture, so black leaves only the outline of the
        // picture. The tint to 255, 255, 255 after the purchase brings the full colours back.
        picture2->setColor(engine::Color3B::BLACK);
        const std::string priceText = settingText({"classes", "memo_release_text"}, "s",
                                                  numberFormat(settingInt64Text("classes", n, "memo_release"),
                                                               settingString("common", "class_unit"))
                                                      .c_str());
        engine::Label* priceLine = createWithFont(priceText, GAME_FONT, PRICE_TEXT_SIZE);
        priceLine->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        priceLine->setPosition(panelSize.width * 0.5f + 12, panelSize.height * 0.5f + 90);
        priceLine->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        priceLine->setColor(engine::Color3B::WHITE);
        // Wraps within the width of the picture it lies over, not the width of the panel.
        setScreenWidth(priceLine, picture2->getContentSize().width);
        // Hidden at first because the dialog opens on page 1; showPage brings it up with page 2.
        priceLine->setVisible(false);
        // It goes on the panel and not on page 2, so hiding page 2 does not hide it. That is why
        // showPage has to switch it separately.
        panel->addChild(priceLine, 2, TAG_PRICE_LABEL);

        if (yes != nullptr) {
            yes->setVisible(true);
            // The price as the dialog showed it: a table reloaded meanwhile does not change it.
            const int64_t price = settingInt64Text("classes", n, "memo_release");
            // The key and the price are copied into the listener, which runs long after this
            // method has returned.
            yes->addTouchEventListener([this, yes, panel, picture2, shareRow, boughtKey, price](
                                           engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                // The call is test and payment in one. When it returns false nothing here has
                // changed: the button stays enabled, the page stays locked and the player can try
                // again later.
                if (!subtractCurrentCount(price)) {
                    canNotReleased();
                    return;
                }
                Sounds::playSE(SE_PRESS);
                // The button remains on the page while it fades for 0.3 seconds; left enabled, a
                // second tap in that time would pay the price again.
                yes->setEnabled(false);
                keyValueStore->setBoolForKey(boughtKey.c_str(), true);
                // Flushed at once, so the unlock does not wait for some later save.
                keyValueStore->flush();
                // Removed rather than hidden, otherwise paging away and back would show the price
                // over a bought page.
                panel->removeChildByTag(TAG_PRICE_LABEL, true);
                picture2->runAction(engine::TintTo::create(UNLOCK_TINT_SECONDS, 255, 255, 255));
                yes->runAction(engine::FadeOut::create(YES_FADE_SECONDS));
                if (shareRow != nullptr) {
                    shareRow->setVisible(true);
                    // Starts from transparent; without this the row would flash at full opacity
                    // before the fade begins.
                    shareRow->setOpacity(0);
                    shareRow->runAction(engine::FadeIn::create(SHARE_ROW_FADE_SECONDS));
                }
            });
        }
    }

    // Hidden with their row until page 2 is bought, so they cannot be touched before.
    lineButton = findButton(shareRow, "btnLine", MEMO_DIALOG_FILE);
    // When the layout has no share row, findButton gets a null parent and returns null, and the
    // loop below skips the button.
    twitterButton = findButton(shareRow, "btnTwitter", MEMO_DIALOG_FILE);
    facebookButton = findButton(shareRow, "btnFacebook", MEMO_DIALOG_FILE);
    // Class numbers start at 1 but the list of share texts at 0, so class 1 takes entry 0.
    const std::string shareText =
        settingText({"share", "base_android"}, "s", settingString({"share", "memo", n - 1}).c_str());
    const std::string shareImage = indexedName("share_memo/%02d_memo01.png", n);
    // The order must match SHARE_BUTTONS, because the loop takes the kind by the same index: line,
    // twitter, facebook.
    engine::ui::Button* shareButtons[] = {lineButton, twitterButton, facebookButton};
    for (int i = 0; i < 3; ++i) {
        if (shareButtons[i] == nullptr) {
            continue;
        }
        const int kind = SHARE_BUTTONS[i].kind;
        // No share boost follows a memo share, so nothing is marked pending.
        shareButtons[i]->addTouchEventListener(
            [shareText, shareImage, kind](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_PRESS);
                shareWithHost(shareText, kind, shareImage);
            });
    }

    const paging::ArrowPair arrows = paging::addArrowPair(panel, "memo");
    engine::Armature* leftArrow = arrows.left;
    engine::Armature* rightArrow = arrows.right;
    engine::ui::Button* leftTouch = arrows.leftTouch;
    engine::ui::Button* rightTouch = arrows.rightTouch;

    // Takes the page to show, not a step, so a repeated touch on the same arrow only sets the same
    // state again. All widgets are captured as pointers and belong to the tree under root.
    auto showPage = [panel, page1, page2, leftArrow, rightArrow](int page) {
        Sounds::playSE(SE_PRESS);
        leftArrow->setVisible(page == 2);
        rightArrow->setVisible(page == 1);
        // With a damaged layout the page may be the panel itself, and hiding that would hide the
        // whole dialog with its arrows and close button.
        if (page1 != panel)
            page1->setVisible(page == 1);
        if (page2 != panel)
            page2->setVisible(page == 2);
        // The price line belongs to the locked page 2 only.
        setPriceLineVisible(panel, page == 2);
    };
    rightTouch->addTouchEventListener([showPage](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (isEnded(type))
            showPage(2);
    });
    leftTouch->addTouchEventListener([showPage](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (isEnded(type))
            showPage(1);
    });

    // Last, after the content and listeners are in place, as this call puts the dialog on the
    // scene.
    showClosableDialog(*this, root, close);
}
