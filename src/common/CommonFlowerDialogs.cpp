// The three simple flower dialogs: the flower tutorial's closing dialog, the
// bloom dialog and the one-time help dialog. Each is a picture with an OK
// button, popped in above everything but the fades.

#include <functional>

#include "common/Common.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* PANEL = "imgDialog";
constexpr const char* OK_BUTTON = "btnOk";
constexpr const char* CLOSE_BUTTON = "btnClose";
constexpr const char* HEADING = "imgHead";
constexpr float POP_SECONDS = 0.2f;

engine::ui::Widget* childOf(engine::Node* parent, const char* name, const char* file) {
    engine::ui::Widget* widget =
        parent != nullptr ? engine::ui::Helper::seekWidgetByName(parent, name) : nullptr;
    if (widget == nullptr) {
        engine::logError("Common: %s has no \"%s\"", file, name);
    }
    return widget;
}

// Opens the dialog of `file`; `heading` shows or hides the panel's heading
// (when asked to), and onOk is the dialog's own step before it closes.
engine::ui::Widget* openFlowerDialog(Common& layer, const char* file, const bool* heading,
                                     std::function<void()> onOk) {
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    root->setCascadeOpacityEnabled(true);
    engine::ui::Widget* panel = childOf(root, PANEL, file);
    if (engine::ui::Widget* close = childOf(panel, CLOSE_BUTTON, file)) {
        close->setVisible(false);
    }
    if (heading != nullptr) {
        if (engine::ui::Widget* head = childOf(panel, HEADING, file)) {
            head->setVisible(*heading);
        }
    }
    if (auto* ok = dynamic_cast<engine::ui::Button*>(childOf(panel, OK_BUTTON, file))) {
        Common* target = &layer;
        ok->addTouchEventListener([target, root, ok, onOk = std::move(onOk)](
                                      engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            ok->setEnabled(false);
            if (onOk) {
                onOk();
            }
            target->hideDialog(root);
        });
    }
    layer.addChild(root, Z_POPUP);
    layer.showDialog(root, POP_SECONDS);
    return root;
}

}  // namespace

void Common::createFlowerTutorialDialog() {
    const bool heading = true;
    openFlowerDialog(*this, FLOWER_HELP_DIALOG_FILE, &heading, [this] {
        keyValueStore->setBoolForKey(SavedKeys::FLOWER_TUTORIAL_END, true);
        keyValueStore->flush();
    });
}

void Common::createFlowerBloomDialog() {
    openFlowerDialog(*this, FLOWER_BLOOM_DIALOG_FILE, nullptr, nullptr);
}

void Common::createFlowerHelpDialog() {
    const bool heading = false;
    openFlowerDialog(*this, FLOWER_HELP_DIALOG_FILE, &heading, nullptr);
    keyValueStore->setBoolForKey(SavedKeys::FLOWER_HELP_DIALOG, true);
    keyValueStore->flush();
}
