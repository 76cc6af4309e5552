// The classes dialog of the home scene: a class's price and members, its
// release, the members added one by one, the refusals, and the tutorial's
// purchase goal.

#include <cstdio>
#include <string>

#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "scenes/MainScene.h"

namespace {

constexpr const char* CLASS_DIALOG_LAYOUT = "layoutdata/DialogClass.json";
constexpr float DIALOG_POP_SECONDS = 0.2f;

constexpr int DIALOG_TEXT_SIZE = 23;
constexpr int DIALOG_CONTENT_Z = 2;
constexpr float DIALOG_TEXT_X = 120;
constexpr float DIALOG_TEXT_RIGHT_MARGIN = 20;
constexpr float PRICE_LABEL_Y = 200;
constexpr float MEMBER_LABEL_Y = 168;
constexpr float PICTURE_OFFSET_X = 7;
constexpr float PICTURE_OFFSET_Y = 50;

constexpr int REFUSAL_TEXT_SIZE = 30;

// Buttons act when the touch ends on them; the handlers drop the other touch events through this
// test.
bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

engine::Label* dialogLabel(const std::string& text, float panelWidth, float y) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, DIALOG_TEXT_SIZE);
    label->setColor(engine::Color3B::BLACK);
    label->setAlignment(engine::TextHAlignment::LEFT);
    // The lines start at DIALOG_TEXT_X: they wrap at the panel's right edge.
    Common::setScreenWidth(label, panelWidth - DIALOG_TEXT_X - DIALOG_TEXT_RIGHT_MARGIN);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(DIALOG_TEXT_X, y);
    return label;
}

}  // namespace

std::string MainScene::dialogPriceText(int64_t price) {
    const std::string amount = numberFormat(price, settingString("common", "unit"));
    return settingText({"classes", "dialog_text1"}, "s", amount.c_str());
}

std::string MainScene::dialogMemberText(int members) {
    return settingText({"classes", "dialog_text2"}, "d", members);
}

// Climbs until the parent is this layer. The result is null for a null node and for a node that
// does not hang under this layer, because the climb then runs off the top of its tree.
engine::Node* MainScene::dialogRootOf(engine::Node* node) const {
    while (node != nullptr && node->getParent() != this) {
        node = node->getParent();
    }
    return node;
}

void MainScene::onLevelUpButton(engine::Ref*, engine::ui::Widget::TouchEventType type, int n) {
    if (!isEnded(type)) {
        return;
    }
    // Before the tutorial ends only class 1 opens, through the tutorial's handler.
    if (pendingScenarioId != 0 || !keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createClassesDialog(n);
}

// This overload carries no class number because it opens class 1 whatever the sender. It answers
// in two tutorial steps, Start for the release and AddMembers for the purchases; in the others the
// press is ignored without a sound.
void MainScene::onLevelUpButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    const int step = GameManager::getInstance()->tutorialStep;
    if (pendingScenarioId != 0 || (step != TutorialStep::Start && step != TutorialStep::AddMembers)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createClassesDialog(1);
}

void MainScene::createClassesDialog(int n) {
    // Every dialog under this tag goes, so that the refusal shake (which
    // takes the first one) always finds the dialog the player is looking at.
    while (engine::Node* old = getChildByTag(TAG_DIALOG)) {
        removeChild(old, true);
    }
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(CLASS_DIALOG_LAYOUT);
    positionFillDefference(root);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
    if (panel == nullptr) {
        engine::logError("MainScene: %s has no \"imgDialog\"; the classes dialog stays closed",
                         CLASS_DIALOG_LAYOUT);
        return;
    }
    // Has to be set before setLabelClassesDialog, which finds its buttons and adds its labels
    // through this pointer.
    dialogPanel = panel;
    // Cleared first because setLabelClassesDialog sets it just when the layout has the wanted
    // button; a pointer into the removed dialog must not stay behind.
    classActionButton = nullptr;

    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    // openClassName reads the name from this map when a purchase in the dialog changes the
    // heading, so it has to hold the class the dialog shows.
    classSettings = settingMap("classes", n);
    setLabelClassesDialog(n, members);

    const engine::Size panelSize = panel->getContentSize();
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(indexedName("chara%02d_on.png", n));
    // A class without members is shown as a black silhouette. The member count, not the release
    // flag, decides this, as it does for the action button.
    if (members < 1) {
        picture->setColor(engine::Color3B::BLACK);
    }
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(panelSize.width * 0.5f + PICTURE_OFFSET_X,
                         panelSize.height * 0.5f + PICTURE_OFFSET_Y);
    panel->addChild(picture, DIALOG_CONTENT_Z, TAG_DIALOG_PICTURE);

    closeButton = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, "btnClose"));
    // The dialog opens even without its close button; the missing name is logged.
    if (closeButton != nullptr) {
        closeButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onCloseClassDialog(sender, type);
            });
    } else {
        engine::logError("MainScene: %s has no button \"btnClose\"", CLASS_DIALOG_LAYOUT);
    }

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);
}

// Fills the panel for one of two states. Below one member it wires "btnRelease" and shows the
// price alone; from one member on it wires "btnAdd", puts up the name plate and adds the member
// text.
void MainScene::setLabelClassesDialog(int n, int memberCount) {
    if (dialogPanel == nullptr) {
        return;
    }
    // The release handler keeps this price from the time the dialog was built. The add handler
    // asks getRelease again at each press, so several purchases in one open dialog are charged at
    // the price of the moment.
    const int64_t price = getRelease(n);
    std::string memberText;
    const char* actionName = memberCount < 1 ? "btnRelease" : "btnAdd";
    auto* action =
        dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(dialogPanel, actionName));
    if (action == nullptr) {
        engine::logError("MainScene: %s has no button \"%s\"", CLASS_DIALOG_LAYOUT, actionName);
    }
    if (memberCount < 1) {
        if (action != nullptr) {
            action->addTouchEventListener(
                [this, n, price](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onReleaseClassButton(sender, type, n, price);
                });
        }
    } else {
        if (engine::ui::Widget* plateHolder = engine::ui::Helper::seekWidgetByName(dialogPanel, "imgLabel")) {
            // Emptied first so that the plate of the class replaces whatever the holder contained.
            plateHolder->removeAllChildren();
            engine::Sprite* plate =
                engine::Sprite::createWithSpriteFrameName(indexedName("name_chara_%d.png", n));
            plate->setAnchorPoint(engine::Vec2(0, 0));
            plate->setPosition(0, 0);
            plateHolder->addChild(plate, 0);
        }
        if (action != nullptr) {
            action->addTouchEventListener(
                [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onAddMemberButton(sender, type, n);
                });
        }
        memberText = dialogMemberText(memberCount);
    }
    // The button that does not fit the state is left as the layout has it; this one is shown and
    // remembered as the dialog's action button.
    if (action != nullptr) {
        action->setVisible(true);
        classActionButton = action;
    }

    const float panelWidth = dialogPanel->getContentSize().width;
    // The tags are how updateClassesLabel finds both labels again to change their texts after a
    // purchase.
    dialogPanel->addChild(dialogLabel(dialogPriceText(price), panelWidth, PRICE_LABEL_Y), DIALOG_CONTENT_Z,
                          TAG_PRICE_LABEL);
    if (!memberText.empty()) {
        dialogPanel->addChild(dialogLabel(memberText, panelWidth, MEMBER_LABEL_Y), DIALOG_CONTENT_Z,
                              TAG_TEXT_LABEL);
    }
}

void MainScene::onReleaseClassButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n,
                                     int64_t price) {
    if (!isEnded(type) || releaseBusy) {
        return;
    }
    // Classes are released in order: class 4 needs class 3. Class 1 has no predecessor and skips
    // the check, which would otherwise ask for class 0.
    if (n != 1 && !isReleaseClass(n - 1)) {
        // A message already on its way in would be lost under a second one
        // and could never be closed.
        if (modalOpen) {
            return;
        }
        Sounds::playSE(SE_REFUSE);
        const std::string previousName = settingString("classes", n - 1, "name");
        createModalDialog(settingText({"dialog", "not_release"}, "s", previousName.c_str()),
                          REFUSAL_TEXT_SIZE);
        return;
    }
    Sounds::playSE(SE_PRESS);
    // Set before the payment so that a further press on either purchase button is dropped. After a
    // refused payment this method returns with the flag still set; onCloseClassDialog clears it.
    releaseBusy = true;
    // The payment comes before the saved keys: when it is refused, the class stays unreleased and
    // its count is unchanged.
    if (!subtractCurrentCount(price)) {
        canNotReleased();
        return;
    }
    keyValueStore->setBoolForKey(SavedKeys::classRelease(n).c_str(), true);
    // The first member comes with the release. The lines and the dialog take a count of at least 1
    // as the sign of a released class, so flag and count are stored together.
    keyValueStore->setIntegerForKey(SavedKeys::classCount(n).c_str(), 1);
    keyValueStore->flush();
    // Hidden, not removed: the next dialog to open takes it away.
    if (engine::Node* root = dialogRootOf(dynamic_cast<engine::Node*>(sender))) {
        root->setVisible(false);
    }
    if (square != nullptr) {
        square->removeChildByTag(TAG_ARROW, true);
    }
    // releaseAnimation takes its class from this field, so it has to be set first. While it is not
    // 0, both level-up handlers ignore presses.
    pendingScenarioId = n;
    releaseAnimation();
    // Builds the heading, since an unreleased line has none yet. It reads the count stored above.
    setClassesLabelHead(n);
    updateFecundity();
    releaseBusy = false;
}

void MainScene::onAddMemberButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    if (!isEnded(type) || releaseBusy) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    const int64_t price = getRelease(n);
    releaseBusy = true;
    if (!subtractCurrentCount(price)) {
        canNotReleased();
        return;
    }
    const int members =
        addClampedInt(keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0), 1);
    // Stored before updateClassesLabel, which reads the count back from the key-value store and
    // would otherwise show the old number.
    keyValueStore->setIntegerForKey(SavedKeys::classCount(n).c_str(), members);
    keyValueStore->flush();
    updateClassesLabel(n);
    updateFecundity();
    releaseBusy = false;
    addLineChara(n);

    GameManager* manager = GameManager::getInstance();
    // Counts purchases after the tutorial as well; the number matters just while the tutorial's
    // end is not saved.
    manager->tutorialPurchaseCount += 1;
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false) &&
        manager->tutorialPurchaseCount >= TUTORIAL_PURCHASE_GOAL) {
        manager->tutorialStep = TutorialStep::MembersAdded;
        // Stays set for the rest of this scene: the tutorial rebuilds the home
        // scene before purchases resume.
        releaseBusy = true;
        engine::Node* root = dialogRootOf(dynamic_cast<engine::Node*>(sender));
        // The dialog fades out; the close button must not clear releaseBusy meanwhile.
        if (closeButton != nullptr && dialogRootOf(closeButton) == root) {
            closeButton->setEnabled(false);
        }
        hideDialog(root);
        return;
    }
    // Equality, not "at least", so the doubling is announced by the purchase that reaches the
    // number and not again by the next ones. The tutorial branch above returns before this point.
    if (members == DOUBLE_MEMBERS) {
        createDoubleDialog(n);
    }
}

void MainScene::onCloseClassDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    Sounds::playSE(SE_CLOSE);
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (button != nullptr) {
        // Disabled so that a second tap during the fade does not close the dialog twice.
        button->setEnabled(false);
    }
    // This ends the block that a refused payment leaves behind; without it both purchase buttons
    // would stay dead in the next dialog.
    releaseBusy = false;
    hideDialog(dialogRootOf(button));
}

// Brings the open dialog and the class line up to date from the saved count, so it has to run
// after the count is stored.
void MainScene::updateClassesLabel(int n) {
    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    const std::string priceText = dialogPriceText(getRelease(n));
    const std::string memberText = dialogMemberText(members);
    if (dialogPanel != nullptr) {
        auto* priceLabel = dynamic_cast<engine::Label*>(dialogPanel->getChildByTag(TAG_PRICE_LABEL));
        // An empty text leaves the old one standing. The member label can be missing altogether,
        // as a dialog opened for an unreleased class has none.
        if (priceLabel != nullptr && !priceText.empty()) {
            priceLabel->setString(priceText);
        }
        auto* memberLabel = dynamic_cast<engine::Label*>(dialogPanel->getChildByTag(TAG_TEXT_LABEL));
        if (memberLabel != nullptr && !memberText.empty()) {
            memberLabel->setString(memberText);
        }
    }
    const std::string className = openClassName(n);
    refreshHeading(n, headingLeftText(className, members), headingRightText(classProduction(n)));
}
