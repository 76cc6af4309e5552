// How to play, on four pages paged with a left and a right arrow. Every
// opening starts on page 1 with the layout's own page visibility.

#include "common/Common.h"
#include "core/IndexedName.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ClosableDialog.h"
#include "dialogs/ContentDialogParts.h"
#include "dialogs/PagingArrow.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {

constexpr const char* HELP_DIALOG_FILE = "layoutdata/DialogHowTo.json";
constexpr const char* PAGE_PICTURE = "img%02d";
constexpr int FIRST_PAGE = 1;
constexpr int LAST_PAGE = 4;

// A picture missing from the layout is logged and skipped, so paging goes on with the other pages.
void setPageVisible(engine::ui::Widget* panel, int page, bool visible) {
    if (engine::ui::Widget* picture =
            findWidget(panel, indexedName(PAGE_PICTURE, page).c_str(), HELP_DIALOG_FILE)) {
        picture->setVisible(visible);
    }
}

}  // namespace

void Common::createHelpDialog() {
    // helpPage is a member and keeps the page of an earlier opening, so it is reset before the
    // arrows can read it.
    helpPage = FIRST_PAGE;
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(HELP_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, HELP_DIALOG_FILE);
    closeButton = findButton(panel, "btnClose", HELP_DIALOG_FILE);

    const paging::ArrowPair arrows = paging::addArrowPair(panel, "help");
    engine::Armature* leftArrow = arrows.left;
    engine::Armature* rightArrow = arrows.right;
    engine::ui::Button* leftTouch = arrows.leftTouch;
    engine::ui::Button* rightTouch = arrows.rightTouch;

    // The page stays within 1 to 4 even if a hidden arrow's button is reached.
    auto turnPage = [this, panel, leftArrow, rightArrow](int step) {
        Sounds::playSE(SE_PRESS);
        // The effect has already played here: a step from page 4 to 5 is heard but changes
        // nothing.
        const int next = helpPage + step;
        if (next < FIRST_PAGE || next > LAST_PAGE) {
            return;
        }
        // The old picture must be hidden before helpPage moves on, since helpPage is what names
        // the picture.
        setPageVisible(panel, helpPage, false);
        helpPage = next;
        setPageVisible(panel, helpPage, true);
        // Page 1 hides the left arrow and page 4 the right one; pages 2 and 3 show both.
        leftArrow->setVisible(helpPage > FIRST_PAGE);
        rightArrow->setVisible(helpPage < LAST_PAGE);
    };
    // Each listener keeps its own copy of turnPage, as the local one ends with this method. Both
    // copies work on the same helpPage through this, so the two arrows stay in step.
    rightTouch->addTouchEventListener([turnPage](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (isEnded(type))
            turnPage(+1);
    });
    leftTouch->addTouchEventListener([turnPage](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (isEnded(type))
            turnPage(-1);
    });

    showClosableDialog(*this, root, closeButton);
}
