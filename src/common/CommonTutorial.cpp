// The tutorial pages: six dialogs, each with its text and an OK button that
// moves the first play on; the pointing arrow on the home square; and the end
// of the tutorial with its starting bonus.

#include <string>

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

// The text label of pages 2 to 6 inside the panel (the tag every dialog's
// panel reserves for its text).
constexpr int TAG_TEXT_LABEL = 2020;
constexpr int TEXT_LABEL_Z = 5;
constexpr const char* DIALOG_PANEL = "imgDialog";
constexpr const char* OK_BUTTON = "btnOk";
constexpr const char* ARROW_EXPORT = "layoutdata/ArrowAnimation.ExportJson";
constexpr const char* ARROW_ARMATURE = "ArrowAnimation";
constexpr float DIALOG_POP_SECONDS = 0.2f;
constexpr int TEXT_SIZE = 23;
constexpr int TEXT_LINE_HEIGHT = 91;
constexpr int TEXT_LINE_HEIGHT_TRUETYPE = 33;
constexpr int BITMAP_FONT_MODE = 1;

// Where the arrow points, in the square's coordinates.
constexpr float ARROW_DOWN = 180;
// At rotation 0 the arrow stands as it was drawn; the other direction is the same picture turned
// by 180 degrees.
constexpr float ARROW_UP = 0;
constexpr float LEVEL_UP_ARROW_X = 586;
constexpr float LEVEL_UP_ARROW_Y = -5;
constexpr float TAP_ARROW_X_OFFSET = 3;
constexpr float TAP_ARROW_Y = -40;
constexpr float GUEST_ARROW_X = 500;
constexpr float GUEST_ARROW_Y = 390;
constexpr int TUTORIAL_GUEST_CLASS = 1;

// Page 4 has no layout of its own because it is page 3 with new text and picture, made by
// updateTutorialDialog. Asking createTutorialDialog for page 4 therefore ends in its error branch.
const char* pageLayout(int page) {
    switch (page) {
        case 1:
            return "layoutdata/DialogTutorial00.json";
        case 2:
        case 3:
        case 5:
            return "layoutdata/DialogTutorial01.json";
        case 6:
            return "layoutdata/DialogTutorial02.json";
        default:
            return nullptr;
    }
}

std::string pageText(int page) {
    return settingString("tutorial", indexedName("dialog_text%d", page));
}

// The page's own picture ("img%02d" of page - 1); the others stay as the layout has them.
void setPagePictureVisible(engine::Node* panel, int page, bool visible) {
    // Page 3 looks for "img02" and page 4 for "img03".
    const std::string name = indexedName("img%02d", page - 1);
    // A missing picture is only logged, and the page goes on without it.
    if (engine::Node* picture = engine::ui::Helper::seekWidgetByName(panel, name)) {
        picture->setVisible(visible);
    } else {
        engine::logWarn("Common: tutorial page %d has no picture \"%s\"", page, name.c_str());
    }
}

bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

}  // namespace

// Opens one page: loads its layout, adds the text, shows the picture where the layout is shared,
// and connects the OK button. A number without a layout returns first, so a page already open is
// left alone.
void Common::createTutorialDialog(int page) {
    engine::logDebug("Common::createTutorialDialog: page %d", page);
    const char* layout = pageLayout(page);
    if (layout == nullptr) {
        engine::logError("Common::createTutorialDialog: there is no tutorial page %d", page);
        return;
    }
    // One page at a time: a page opened over another replaces it, so the OK
    // the player sees always belongs to the page the tutorial is on.
    if (engine::Node* shown = getChildByName(TUTORIAL_DIALOG_NAME)) {
        engine::logWarn("Common::createTutorialDialog: page %d replaces page %d", page, tutorialPage);
        shown->removeFromParentAndCleanup(true);
    }

    // Changed only now because the warning above still prints the old number. The OK handler reads
    // this field rather than a captured number, since an open dialog can move from page 3 to page
    // 4.
    tutorialPage = page;
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(layout);
    root->setName(TUTORIAL_DIALOG_NAME);
    positionFillDefference(root);
    dialogPanel = engine::ui::Helper::seekWidgetByName(root, DIALOG_PANEL);
    if (dialogPanel == nullptr) {
        engine::logError("Common: %s has no panel \"%s\"; the text goes on the root", layout, DIALOG_PANEL);
        dialogPanel = root;
    }
    okButton =
        dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(dialogPanel, OK_BUTTON));
    if (okButton == nullptr) {
        engine::logError("Common: %s has no button \"%s\"", layout, OK_BUTTON);
    }

    const engine::Size panelSize = dialogPanel->getContentSize();
    engine::Label* label = createWithFont(pageText(page), GAME_FONT, TEXT_SIZE);
    // A panel 500 wide passes on 420 for the text.
    setScreenWidth(label, panelSize.width - 80);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    // The two kinds of font need different line heights for the same text size: 91 in bitmap mode,
    // 33 otherwise.
    const bool bitmapFont = GameManager::getInstance()->fontMode == BITMAP_FONT_MODE;
    label->setLineHeight(static_cast<float>(bitmapFont ? TEXT_LINE_HEIGHT : TEXT_LINE_HEIGHT_TRUETYPE));
    // The anchor is the middle of the top edge, so a longer text grows downwards and its first
    // line keeps its place.
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    if (page == 1) {
        label->setPosition(panelSize.width * 0.5f, panelSize.height * 0.5f - 35);
        dialogPanel->addChild(label);
    } else {
        label->setPosition(panelSize.width * 0.5f + 10, panelSize.height * 0.5f - 2);
        // The tag is what updateTutorialDialog uses to find this label again when page 3 turns
        // into page 4. Page 1 is never rewritten, so its label goes without one.
        dialogPanel->addChild(label, TEXT_LABEL_Z, TAG_TEXT_LABEL);
    }
    // These three pages share one layout and differ in the picture switched on here: "img01",
    // "img02" and "img04".
    if (page == 2 || page == 3 || page == 5) {
        setPagePictureVisible(dialogPanel, page, true);
    }

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);

    if (okButton != nullptr) {
        // The handler keeps the button of its own dialog, because the okButton member is
        // overwritten when the next page opens.
        engine::ui::Button* ok = okButton;
        ok->addTouchEventListener([this, root, ok](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            // OK on page 3 does not close the dialog: it becomes page 4 in place and the button
            // stays enabled. The next press finds tutorialPage at 4 and takes the closing path.
            if (tutorialPage == 3) {
                updateTutorialDialog();
                return;
            }
            // Closing: a second press during the fade must not act twice
            // (the last page would pay its bonus again).
            ok->setEnabled(false);
            // For the dialog opened as page 3 this is 4 by now, so onTutorialOk gets the page the
            // player last read.
            const int page = tutorialPage;
            hideDialog(root);
            onTutorialOk(page);
        });
    }
}

// Turns the open page 3 into page 4 without a new dialog. On other pages it does nothing, so a
// stray call cannot skip a step.
void Common::updateTutorialDialog() {
    if (tutorialPage != 3) {
        return;
    }
    tutorialPage = 4;
    engine::Node* root = getChildByName(TUTORIAL_DIALOG_NAME);
    // Looked up afresh by name from the dialog on screen; without a dialog or its panel there is
    // nothing to rewrite.
    engine::Node* panel =
        root != nullptr ? engine::ui::Helper::seekWidgetByName(root, DIALOG_PANEL) : nullptr;
    if (panel == nullptr) {
        engine::logError("Common::updateTutorialDialog: no tutorial page is open");
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(panel->getChildByTag(TAG_TEXT_LABEL))) {
        label->setString(pageText(4));
    } else {
        engine::logError("Common::updateTutorialDialog: the page has no text label");
    }
    // Both pictures are in the shared layout, so the old one has to be hidden when the new one is
    // shown.
    setPagePictureVisible(panel, 3, false);
    setPagePictureVisible(panel, 4, true);
}

// Carries out what follows a closed page. Page 3 has no case because its OK never closes the
// dialog; its successor arrives here as 4.
void Common::onTutorialOk(int page) {
    GameManager* manager = GameManager::getInstance();
    const float width = engine::Director::getInstance()->getWinSize().width;
    switch (page) {
        case 1:
            pointTutorialArrow(ARROW_DOWN, LEVEL_UP_ARROW_X, LEVEL_UP_ARROW_Y);
            break;
        case 2:
            // Aims just right of the screen's middle: a window 640 wide gives x = 323.
            pointTutorialArrow(ARROW_UP, width * 0.5f + TAP_ARROW_X_OFFSET, TAP_ARROW_Y);
            manager->tutorialStep = TutorialStep::Tap;
            break;
        case 4:
            // The arrow is moved to the guest's place and the guest is then added.
            pointTutorialArrow(ARROW_DOWN, GUEST_ARROW_X, GUEST_ARROW_Y);
            addGuest(TUTORIAL_GUEST_CLASS);
            break;
        case 5:
            // The home square may be absent, and then there is no arrow to take away; the story is
            // started either way.
            if (square != nullptr) {
                square->removeChildByTag(TAG_ARROW, true);
            }
            scenarioStart(ScenarioId::TutorialStory);
            break;
        case 6:
            endTutorial();
            break;
        default:
            break;
    }
}

// Replaces the arrow on the home square with a new one at the given place. Without a square it
// only logs a warning, and the tutorial step that called it goes on.
void Common::pointTutorialArrow(float rotation, float x, float y) {
    if (square == nullptr) {
        engine::logWarn("Common: no home square for the tutorial arrow");
        return;
    }
    // The tap step turns and moves the arrow it finds by tag, so there must
    // never be two.
    square->removeChildByTag(TAG_ARROW, true);
    engine::Armature* arrow = getArrowAnimation(rotation);
    arrow->setPosition(x, y);
    square->addChild(arrow, Z_TUTORIAL_ARROW, TAG_ARROW);
}

// Pays the bonus into both the current and the total count, so each call pays again; the OK button
// is disabled before this is reached. The flag is written out before the tabs open.
void Common::endTutorial() {
    addToSavedCount(*keyValueStore, SavedKeys::CURRENT_COUNT, TUTORIAL_REWARD);
    addToSavedCount(*keyValueStore, SavedKeys::TOTAL_COUNT, TUTORIAL_REWARD);
    GameManager::getInstance()->tutorialStep = TutorialStep::Start;
    keyValueStore->setBoolForKey(SavedKeys::TUTORIAL_END, true);
    keyValueStore->flush();
    for (engine::ui::Button* tab :
         {homeTabButton, flowerTabButton, classTabButton, shopTabButton, recordTabButton}) {
        // A scene may lack some of the tab buttons, and those members are null.
        if (tab != nullptr) {
            tab->setEnabled(true);
        }
    }
    // Sent last, so observers find the bonus paid, the end flag saved and the tabs enabled.
    engine::NotificationCenter::getInstance()->postNotification("tutorial_end");
}

// Returns an arrow already playing its first animation but not yet attached to a node;
// pointTutorialArrow places it and adds it to the square.
engine::Armature* Common::getArrowAnimation(float rotation) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(ARROW_EXPORT);
    engine::Armature* arrow = engine::Armature::create(ARROW_ARMATURE);
    arrow->getAnimation()->playWithIndex(0);
    arrow->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature*, engine::MovementEventType, const std::string&) {});
    // Rotation turns about the anchor, so with the centre as anchor the arrow keeps its place
    // whichever way it points.
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->setRotation(rotation);
    return arrow;
}
