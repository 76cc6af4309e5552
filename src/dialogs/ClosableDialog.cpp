/*
 * Wires the close button to its sound and fade-out, then adds the finished dialog to the layer and
 * pops it in.
 */
#include "dialogs/ClosableDialog.h"

#include "common/Common.h"
#include "core/GameTypes.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace contentdialogs {

void showClosableDialog(Common& layer, engine::ui::Widget* root, engine::ui::Button* close) {
    if (close != nullptr) {
        // The listener outlives this call, so it holds copied pointers; layer and root must still
        // exist when the button is touched.
        Common* owner = &layer;
        close->addTouchEventListener(
            [owner, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                close->setEnabled(false);
                owner->hideDialog(root);
            });
    }
    layer.addChild(root, Z_DIALOG, TAG_DIALOG);
    layer.showDialog(root, POP_SECONDS);
}

}  // namespace contentdialogs
