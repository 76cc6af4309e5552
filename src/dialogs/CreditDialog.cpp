// The credits: a plain page with a close button, over the settings dialog.

#include "common/Common.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/ui/LayoutReader.h"

using namespace contentdialogs;

namespace {
constexpr const char* CREDIT_DIALOG_FILE = "layoutdata/DialogCredit.json";
}  // namespace

void Common::createCreditDialog() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(CREDIT_DIALOG_FILE);
    modalDialog = root;
    root->setCascadeOpacityEnabled(true);
    engine::ui::Widget* panel = findPanel(root, CREDIT_DIALOG_FILE);
    engine::ui::Button* close = findButton(panel, "btnClose", CREDIT_DIALOG_FILE);
    if (close != nullptr) {
        // Closes its own page: modalDialog may meanwhile hold another dialog
        // (a second credit page, a tap-to-close message), which must stay.
        close->addTouchEventListener(
            [this, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                close->setEnabled(false);
                if (modalDialog == root) {
                    modalDialog = nullptr;
                }
                hideDialog(root);
            });
    }
    addChild(root, Z_POPUP);
    showDialog(root, POP_SECONDS);
}
