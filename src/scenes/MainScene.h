#pragma once
// The home scene: the tap target on the square, the ten class lines below it,
// the walkers on the square and the two stage characters. Its parts live in
// files by concern: MainScene.cpp (construction, build, entry), MainSceneTap.cpp
// (the tap), MainSceneWalkers.cpp (walkers, queue figures, wink),
// MainSceneClassLines.cpp (line headings, release animation) and
// MainSceneClassDialog.cpp (the classes dialog).

#include <cstdint>
#include <string>
#include <vector>

#include "common/Common.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

constexpr int TAG_SCROLL_VIEW = 1001;
constexpr int TAG_HEADING_LEFT = 2012;
constexpr int TAG_HEADING_RIGHT = 2013;
constexpr int TAG_DIALOG_PICTURE = 2010;
constexpr int TAG_TEXT_LABEL = 2020;
constexpr int TAG_RISING_LABEL = 4160;
constexpr int TAG_LINE_CHARACTER = 5000;
// A walker's tag is this plus its serial (GameManager::squareGuestCounter).
constexpr int TAG_WALKER_BASE = 6000;

constexpr int Z_STAGE_CHARACTER = 440;
constexpr int Z_WALKER = 545;
constexpr int Z_SQUARE_BUTTON = 550;
constexpr int Z_SQUARE_ARROW = 500;
// Local z-orders inside a class line's "imgClass".
constexpr int Z_LINE_CHARACTER = 1;
constexpr int Z_LINE_STATUS = 151;
constexpr int Z_LINE_LOCK = 152;
constexpr int Z_LINE_LEVEL_UP = 153;

// Height of the tab bar under the scroll view, and the scroll view's inner
// height: the square on top, the ten lines stacked below it.
constexpr int FOOTER_HEIGHT = 100;
constexpr int HOME_INNER_HEIGHT = 3336;

constexpr int TUTORIAL_TAP_GOAL = 15;
constexpr int TUTORIAL_PURCHASE_GOAL = 9;
constexpr int LAMP_COUNT = 8;
// Queue figures shown per line at build, however many members the class has.
constexpr int MAX_BUILD_QUEUE_FIGURES = 7;
// Walkers that enter on every build of the scene.
constexpr int ENTRY_WALKERS = 5;

class MainScene : public Common {
public:
    MainScene();
    ~MainScene() override;

    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // --- the tap (MainSceneTap.cpp) ------------------------------------------
    void onTapButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // --- class lines and the classes dialog (MainSceneClassLines.cpp,
    //     MainSceneClassDialog.cpp) -------------------------------------------
    void setClassBtnEvent();
    void setHeadingLabel(int n);
    void setClassesLabelHead(int n);
    void createClassesDialog(int n);
    void setLabelClassesDialog(int n, int memberCount);
    void updateClassesLabel(int n);
    // The release effect of class pendingScenarioId.
    void releaseAnimation();
    // Level-up button of class n, after the tutorial and for classes 2 to 10.
    void onLevelUpButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);
    // Level-up button of class 1 while the tutorial runs.
    void onLevelUpButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onReleaseClassButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n,
                              int64_t price);
    void onAddMemberButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);
    void onCloseClassDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // --- walkers, queue figures, wink (MainSceneWalkers.cpp) ------------------
    // One walker enters the square; also keeps the depth timer running.
    void addSquareAnimation();
    // The stay and the exit of a walker that has just entered.
    void moveOutAnimation(engine::Node* walker);
    // The depth timer: orders and scales the walkers by their height.
    void updateZorder(float dt);
    // One queue figure on class line n, after a short random delay.
    void addLineChara(int n);
    // One wink of the right stage character; schedules the next.
    void winkAnimation();

    // --- stage chat (MainSceneChat.cpp) -----------------------------------------
    // One conversation of the progress's chat stage over the stage
    // characters; schedules the next one 15 s later.
    void createChat();
    // Every chat line in its bubble on a scroll view, for checking the texts.
    void debugeChatText();
    // The chat stage (0 to 11) of the player's progress.
    int chatStageIndex();

    // --- wheel button and its introduction ---------------------------------------
    void updateRouletteCountdown(engine::Ref* object);
    void tutorialEnd(engine::Ref* object);
    void onRouletteButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The turning wheel button on the square and its arrow, made on entry.
    void createRouletteButton();
    // The arrow that points at the wheel button until its first press.
    void addRouletteArrow();

    // The button of the tap target; rising labels are its children.
    engine::ui::Button* tapButton = nullptr;

private:
    // ==== added with the class lines and the classes dialog =================
    // (MainSceneClassLines.cpp) The "imgClass" of line n, or null (logged).
    engine::ui::Widget* classLineImage(int n) const;
    // Count per second of class n's members: the doubling at DOUBLE_MEMBERS
    // and the class's power-up item included.
    double classProduction(int n) const;
    // The heading texts; a settings text that does not fit its values shows without them.
    static std::string headingLeftText(const std::string& name, int members);
    static std::string headingLeftTextWithUnit(const std::string& name, int members, const std::string& unit);
    static std::string headingRightText(double production);
    // The name of the class whose dialog is open (classSettings), else of class n.
    std::string openClassName(int n) const;
    // Builds the four heading nodes of line n, replacing any earlier ones.
    void placeHeading(int n, const std::string& leftText, const std::string& rightText);
    // New texts for the heading labels of line n; the name icon follows the left text.
    void refreshHeading(int n, const std::string& leftText, const std::string& rightText);
    // (MainSceneClassDialog.cpp) The child of this layer that holds `node`.
    engine::Node* dialogRootOf(engine::Node* node) const;
    // The dialog's price text (with the count's unit) and member text.
    static std::string dialogPriceText(int64_t price);
    static std::string dialogMemberText(int members);
    // ==== end of the block added with the class lines ========================

    void buildScrollView();
    void buildSquare();
    void buildClassLines();
    void buildTapTarget();
    void buildStageCharacters();
    void startEntryStory();
    void restoreVisitingGuest();
    void runEndingFade();
    void openEntryDialog();
    // Random spot on the square or on a line, outside the middle band where the
    // tap target and the stage characters stand.
    static int drawSideX();
    bool hasStoryLayer() const;

    // The walkers in serial order for the depth timer, kept so its every-frame run allocates nothing.
    std::vector<engine::Node*> depthOrder_;
};
