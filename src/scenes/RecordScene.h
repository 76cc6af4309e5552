#pragma once
// The record scene: one scroll view holding five panels, top to bottom: the
// share panel (ranking and new-game buttons), the notice panel (promotion
// buttons and the rotating cross-promotion icon), the visit diary, the
// completion panel and the statistics panel. Building it also submits the
// scores to the ranking service once every class is released or the player
// has been reincarnated.
//
// Its parts live in files by concern: RecordScene.cpp (construction, build,
// entry, buttons), RecordScenePanels.cpp (statistics, diary, completion) and
// RecordSceneQuilAds.cpp (cross-promotion).

#include <string>

#include "common/Common.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

class RecordScene : public Common {
public:
    // Scoped to the class: other scenes define the same shared values.
    static constexpr int TAG_SCROLL_VIEW = 1001;
    static constexpr int TAG_TEXT_LABEL = 2020;
    static constexpr int TAG_CROSS_PROMOTION = 3000;
    static constexpr int Z_CROSS_PROMOTION = 1500;
    static constexpr int FOOTER_HEIGHT = 100;
    static constexpr int INNER_HEIGHT = 1804;
    // Space above the share panel, and between the lower panels.
    static constexpr int TOP_MARGIN = 100;
    static constexpr int PANEL_GAP = 20;
    static constexpr int STATUS_ROWS = 7;
    static constexpr int COMPLETE_COLUMNS = 4;
    static constexpr int DIARY_ENTRIES = 4;
    static constexpr float QUIL_AD_SECONDS = 5.0f;
    // The scheduler key of the cross-promotion rotation.
    static constexpr const char* QUIL_AD_TIMER = "updateQuilAds";

    RecordScene();
    ~RecordScene() override;

    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // All ten classes released, or at least one reincarnation.
    bool isRankingOpen();

    // --- buttons (RecordScene.cpp) ------------------------------------------
    void onBookButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onLineCreatorButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onRankingButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onNewGameButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // ==== two operations of Common, called through these =====================
    // They open Common's promotion dialogs. Virtual, so tests can watch the calls.
    virtual void createBookPrDialog();
    virtual void createLinePrDialog();
    // ==== end of the two operations ==========================================

    // --- statistics, diary, completion (RecordScenePanels.cpp) ---------------
    void setStatusLabel();
    void setDiaryLabel();
    void setCompleteLabel();
    // Observers of "update_status" and "update_highest_status".
    void updateTotalLabel(engine::Ref* object);
    void updateHighestLabel(engine::Ref* object);

    // --- cross-promotion (RecordSceneQuilAds.cpp) ----------------------------
    void displayQuilAds();
    void updateQuilAds(float dt);
    void onQuilAdButton(engine::ui::Widget::TouchEventType type, const std::string& url);

    engine::ui::Widget* sharePanel = nullptr;
    engine::ui::Widget* noticePanel = nullptr;
    engine::ui::Widget* diaryPanel = nullptr;
    engine::ui::Widget* completePanel = nullptr;
    engine::ui::Widget* statusPanel = nullptr;
    engine::ui::Button* newGameButton = nullptr;
    engine::ui::Button* rankingButton = nullptr;

private:
    void buildScrollView();
    // Loads a panel, hangs it from topY in the scroll view and returns it.
    engine::ui::Widget* addPanel(const char* file, float topY);
    // The top edge for the panel under `above`, `gap` lower.
    static float below(const engine::ui::Widget* above, int gap);
    // Sets the text of the statistics value labelled `tag`.
    void setStatusValue(int tag, const std::string& text);
    // Picks an entry of the promotion list and shows it on the button.
    void showQuilAd(engine::ui::Button* button);
};
