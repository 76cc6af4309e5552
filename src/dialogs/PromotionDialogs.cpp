// Pop-ups pointing outside the game: the messaging app's sticker set and
// theme, the maker's other app, the book of the story and the maker's
// social-network page. Each page button leaves its dialog open.

#include <string>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* LINE_PR_DIALOG_FILE = "layoutdata/DialogLinePr.json";
constexpr const char* APP_PR_DIALOG_FILE = "layoutdata/DialogAppPr.json";
constexpr const char* BOOK_PR_DIALOG_FILE = "layoutdata/DialogBookPr.json";
constexpr const char* TWITTER_DIALOG_FILE = "layoutdata/DialogTwitter.json";
constexpr int PR_TEXT_SIZE = 20;
constexpr float APP_PR_TEXT_Y = 15;
constexpr float BOOK_PR_TEXT_Y = 25;

// A button that plays the close effect and opens url.
void wirePageButton(engine::ui::Button* button, const char* url) {
    if (button == nullptr) {
        return;
    }
    button->addTouchEventListener([url](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (!isEnded(type)) {
            return;
        }
        Sounds::playSE(SE_CLOSE);
        Common::openOutsidePage(url);
    });
}

void showWidget(engine::ui::Widget* widget) {
    if (widget != nullptr) {
        widget->setVisible(true);
    }
}

// Loads a pop-up pinned to the top edge, cascading opacity on until it is added.
engine::ui::Widget* loadPopup(const char* file) {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    root->setCascadeOpacityEnabled(true);
    Common::positionFillDefference(root);
    return root;
}

}  // namespace

// Shared by the four: the close button hides the root without being disabled.
static void wirePopupClose(Common* layer, engine::ui::Widget* root, engine::ui::Widget* panel,
                           const char* file, bool show) {
    engine::ui::Button* close = findButton(panel, "btnClose", file);
    if (close == nullptr) {
        return;
    }
    if (show) {
        close->setVisible(true);
    }
    close->addTouchEventListener([layer, root](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (!isEnded(type)) {
            return;
        }
        Sounds::playSE(SE_CLOSE);
        layer->hideDialog(root);
    });
}

void Common::createLinePrDialog() {
    engine::ui::Widget* root = loadPopup(LINE_PR_DIALOG_FILE);
    engine::ui::Widget* panel = findPanel(root, LINE_PR_DIALOG_FILE);
    addChild(root, Z_POPUP);
    // The pop-in fades the root's own shade; the panel stays at full opacity.
    root->setCascadeOpacityEnabled(false);
    engine::ui::Widget* page = findWidget(panel, "layoutPage02", LINE_PR_DIALOG_FILE);
    showWidget(page);
    wirePageButton(findButton(page, "btnLineStamp", LINE_PR_DIALOG_FILE), STICKER_SHOP_URL);
    wirePageButton(findButton(page, "btnDress", LINE_PR_DIALOG_FILE), THEME_SHOP_URL);
    showDialog(root, POP_SECONDS);
    wirePopupClose(this, root, panel, LINE_PR_DIALOG_FILE, true);
}

// The app and the book promotion differ in layout, text height and page.
static void openReleasePromotion(Common* layer, const char* file, float textY, const char* url) {
    engine::ui::Widget* root = loadPopup(file);
    engine::ui::Widget* panel = findPanel(root, file);
    engine::ui::Button* detail = findButton(panel, "btnDetail", file);
    engine::Label* text = Common::createWithFont(settingString("dialog", "app_pr"), GAME_FONT, PR_TEXT_SIZE);
    text->setColor(engine::Color3B::BLACK);
    text->setAnchorPoint(engine::Vec2(0.5f, 0));
    text->setPosition(detail != nullptr ? detail->getPositionX() : panel->getContentSize().width / 2, textY);
    panel->addChild(text);
    layer->addChild(root, Z_POPUP);
    root->setCascadeOpacityEnabled(false);
    showWidget(findWidget(panel, "layoutPage02", file));
    wirePageButton(detail, url);
    layer->keyValueStore->setBoolForKey(SavedKeys::SHOW_APP_RELEASE_DIALOG, true);
    layer->keyValueStore->flush();
    layer->showDialog(root, POP_SECONDS);
    wirePopupClose(layer, root, panel, file, true);
}

void Common::createAppPrDialog() {
    openReleasePromotion(this, APP_PR_DIALOG_FILE, APP_PR_TEXT_Y, OTHER_APP_URL);
}

void Common::createBookPrDialog() {
    openReleasePromotion(this, BOOK_PR_DIALOG_FILE, BOOK_PR_TEXT_Y, BOOK_PAGE_URL);
}

void Common::createTwitterDialog() {
    engine::ui::Widget* root = loadPopup(TWITTER_DIALOG_FILE);
    engine::ui::Widget* panel = findPanel(root, TWITTER_DIALOG_FILE);
    addChild(root, Z_POPUP);
    root->setCascadeOpacityEnabled(false);
    showDialog(root, POP_SECONDS);
    wirePageButton(findButton(panel, "btnTwitter", TWITTER_DIALOG_FILE), SOCIAL_PROFILE_URL);
    wirePopupClose(this, root, panel, TWITTER_DIALOG_FILE, false);
}
