// The inquiry dialog: the inquiry rules in a scrolling text, the privacy
// policy link and the button that opens a mail to the support address.

#include <string>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "dialogs/ClosableDialog.h"
#include "dialogs/ContentDialogParts.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "platform/Native.h"
#include "platform/Plexon.h"

using namespace contentdialogs;

namespace {

constexpr const char* REPORT_DIALOG_FILE = "layoutdata/DialogReport.json";
constexpr const char* PRIVACY_CAPTION = "プライバシーポリシー";
constexpr int RULES_FONT_SIZE = 24;
constexpr float RULES_LINE_WIDTH = 400;
constexpr float RULES_LINE_SPACING = 28;
// Fixed, not measured from the text: a longer "report_list" needs a larger value here, or its last
// lines fall outside the scrolled area.
constexpr float RULES_INNER_HEIGHT = 1250;
const engine::Color3B LINK_COLOUR(10, 10, 255);

}  // namespace

// Model and version stand inside the brackets, parted by single spaces; an empty argument leaves
// its space behind.
std::string Common::inquirySubject(const std::string& model, const std::string& version) {
    return "【Velmarro " + model + " " + version + "】お問い合わせ";
}

void Common::createReportDialog() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(REPORT_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, REPORT_DIALOG_FILE);
    engine::ui::Button* close = findButton(panel, "btnClose", REPORT_DIALOG_FILE);
    engine::ui::Button* privacy = findButton(panel, "btnPrivacy", REPORT_DIALOG_FILE);
    engine::ui::Button* report = findButton(panel, "btnReport", REPORT_DIALOG_FILE);
    const engine::Size size = panel->getContentSize();

    engine::ui::ScrollView* rules = engine::ui::ScrollView::create();
    rules->setName("reportRules");
    rules->setTouchEnabled(true);
    rules->setBounceEnabled(true);
    // The view is held smaller than the panel to leave room below for the caption and buttons. A
    // panel of 600 by 800 gives a view of 520 by 610 whose bottom edge is at y 170.
    rules->setContentSize(engine::Size(size.width - 80, size.height - 190));
    const engine::Size inner(size.width - 50, RULES_INNER_HEIGHT);
    rules->setInnerContainerSize(inner);
    rules->setPosition(engine::Vec2(50, 170));
    rules->setDirection(engine::ui::ScrollView::Direction::VERTICAL);

    engine::Label* text = createWithFont(settingString("dialog", "report_list"), GAME_FONT, RULES_FONT_SIZE);
    text->setColor(engine::Color3B::BLACK);
    setScreenWidth(text, RULES_LINE_WIDTH);
    // The line height is scaled along with the label, so the division cancels the scale: at scale
    // 0.5 it is set to 56 and shows as 28.
    text->setLineHeight(RULES_LINE_SPACING / text->getScale());
    text->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The text hangs by its top edge 20 below the top of the inner container, at y 1230, and runs
    // downward from there.
    text->setPosition(inner.width / 2, inner.height - 20);
    rules->addChild(text);
    panel->addChild(rules);

    engine::Label* caption = createWithFont(PRIVACY_CAPTION, GAME_FONT, RULES_FONT_SIZE);
    caption->setColor(LINK_COLOUR);
    caption->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The caption is only a picture of a link and has no listener; touches are handled by
    // btnPrivacy. Its top edge lies 15 below the scroll view.
    caption->setPosition(size.width / 2 + 20, 155);
    panel->addChild(caption);

    if (report != nullptr) {
        // Nothing is captured, so this listener does not depend on the scene object. Either button
        // may be missing from the layout, in which case its listener is skipped and the dialog
        // still opens.
        report->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            // Model and version are read at the touch, not when the dialog is built.
            const std::string subject = inquirySubject(Native::getModelName(), Plexon::getVersionNo());
            engine::logDebug("Common: open mail to %s, subject %s", SUPPORT_MAIL_ADDRESS, subject.c_str());
            Native::showMail(SUPPORT_MAIL_ADDRESS, subject, "", "");
        });
    }
    if (privacy != nullptr) {
        privacy->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (!isEnded(type)) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            openOutsidePage(PRIVACY_POLICY_URL);
        });
    }
    showClosableDialog(*this, root, close);
}
