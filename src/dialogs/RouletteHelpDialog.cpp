// The wheel's help: what the wheel gives. Its first close opens the wheel,
// which is how a player meets the wheel at the end of the tutorial, unless
// today's throw has been made already.

#include "common/Common.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* HELP_LAYOUT = "layoutdata/DialogRouletteHelp.json";
constexpr int WHEEL_MUSIC = 6;
constexpr int SECONDS_LABEL_SIZE = 23;
constexpr float POP_SECONDS = 0.2f;

}  // namespace

void Common::createRouletteHelpDialog() {
    Sounds::playBgm(WHEEL_MUSIC, true);
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(HELP_LAYOUT);
    positionFillDefference(root);
    addChild(root, Z_POPUP);
    showDialog(root, POP_SECONDS);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
    if (panel == nullptr) {
        engine::logError("Common: %s has no \"imgDialog\"", HELP_LAYOUT);
        panel = root;
    }
    engine::Label* seconds = createWithFont("90", GAME_FONT, SECONDS_LABEL_SIZE);
    seconds->setColor(engine::Color3B(234, 70, 58));
    seconds->setAnchorPoint(engine::Vec2(1, 0));
    seconds->setPosition(270, 107);
    panel->addChild(seconds);

    auto* close = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, "btnClose"));
    if (close == nullptr) {
        engine::logError("Common: %s has no button \"btnClose\"", HELP_LAYOUT);
        return;
    }
    close->addTouchEventListener([this, root, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) {
            return;
        }
        Sounds::playSE(SE_CLOSE);
        close->setEnabled(false);
        if (!keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_HELP_DIALOG, false)) {
            keyValueStore->setBoolForKey(SavedKeys::IS_ROULETTE_HELP_DIALOG, true);
            keyValueStore->flush();
            // The wheel it opens is the day's free throw; a player who has
            // thrown today already (from the wheel button) does not get another.
            if (keyValueStore->getStringForKey(SavedKeys::DAILY_FREE_ROULETTE_DATE, "") != getTodayDate()) {
                createRouletteDialog();
            } else {
                engine::logInfo("Common: today's throw is made; the wheel's help opens no wheel");
            }
        }
        hideDialog(root);
    });
}
