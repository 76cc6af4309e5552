// The store-review request: the review button opens this app's store page,
// the inquiry button opens the inquiry dialog above it.

#include <string>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ClosableDialog.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutReader.h"
#include "platform/Native.h"

using namespace contentdialogs;

namespace {

constexpr const char* REVIEW_DIALOG_FILE = "layoutdata/DialogReview.json";
constexpr const char* STORE_PAGE_PATH = "/store/apps/details?id=";

}  // namespace

// The path begins with a slash, so STORE_BASE_URL has to end without one. Making the base a
// std::string first lets both plus signs join text, which plain char pointers cannot do.
std::string Common::storePageUrl(const std::string& packageName) {
    // Joined, not printed into a buffer: a package id of any length gives the whole link.
    return std::string(STORE_BASE_URL) + STORE_PAGE_PATH + packageName;
}

// Needs no Common object, so page listeners can call it without capturing one.
void Common::openOutsidePage(const std::string& url) {
    engine::logDebug("Common: open page %s", url.c_str());
    Native::show(url);
}

void Common::createReviewDialog() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(REVIEW_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, REVIEW_DIALOG_FILE);
    dialogPanel = panel;
    closeButton = findButton(panel, "btnClose", REVIEW_DIALOG_FILE);

    if (engine::ui::Button* report = findButton(panel, "btnReport", REVIEW_DIALOG_FILE)) {
        // The review dialog is not hidden here, so it is still open beneath the inquiry dialog.
        report->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_CLOSE);
            createReportDialog();
        });
    }
    if (engine::ui::Button* review = findButton(panel, "btnReview", REVIEW_DIALOG_FILE)) {
        // Nothing is captured: both functions called are static, and the package name is read at
        // the press.
        review->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            openOutsidePage(storePageUrl(settingString("app", "PACKAGE_NAME")));
        });
    }
    // No listener is put on the close button in this function; the button is handed over here
    // together with the root.
    showClosableDialog(*this, root, closeButton);
}
