#pragma once
// The class scene: one scroll view holding three grids of square buttons, top
// to bottom: the eight lamps (production levels), the story replay buttons and
// the class memos. Its parts live in files by concern: ClassScene.cpp
// (construction, build, entry), ClassSceneLamps.cpp (lamp grid, lamp dialog,
// purchases) and ClassSceneStories.cpp (story replay and memo grids).

#include <cstdint>
#include <string>

#include "common/Common.h"
#include "engine/ui/Widget.h"
#include "scenes/MainScene.h"

namespace engine {
class Ref;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

class ClassScene : public Common {
public:
    static constexpr int CLASS_INNER_HEIGHT = 1754;
    // The lamp grid's top edge lies this far below the inner container's top.
    static constexpr int LAMP_GRID_TOP_GAP = 115;
    // Each grid's top edge lies this far below the bottom of the grid above.
    static constexpr int GRID_GAP = 30;
    static constexpr int STORY_BUTTONS = 13;
    static constexpr int MEMO_BUTTONS = CLASS_COUNT;
    // Story replay buttons that open a picture book instead of a scenario.
    static constexpr int PROLOGUE_BUTTON = 0;
    static constexpr int ENDING_BUTTON = 11;
    static constexpr int EPILOGUE_BUTTON = 12;
    // The "button_lock.png" overlay on a game-money button too dear to press.
    static constexpr int TAG_LOCK_OVERLAY = 2010;
    static constexpr int NO_PENDING_LAMP = -1;
    static constexpr float PICTURE_BOOK_FADE_SECONDS = 0.5f;

    ClassScene();
    ~ClassScene() override;

    // The class tab's factory; the caller has set GameManager::sceneId to 3.
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // --- lamps (ClassSceneLamps.cpp) -------------------------------------------
    void setClassLampEvent();
    void createLampDialog(int n);
    // Observer of "lamp_item": pays pendingLampPrice in game money for pendingLamp.
    void buyLampItem(engine::Ref* object);
    // The purchase effect of lamp n in the open dialog and on the grid.
    void lampReleaseAnimation(int n);
    void onLampButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);
    void onLampCountButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n,
                           int64_t price);
    void onLampMoneyButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int price, int n);
    void onCloseLampDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onLampTintEnd();

    // --- story replay and memo grids (ClassSceneStories.cpp) -------------------
    void setClassStoryEvent();
    void setClassMemoEvent();
    void onStoryButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void onMemoButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n);

    // ==== what this scene starts elsewhere =====================================
    // Virtual, so tests can watch the calls.
    // Every story of this scene starts here: Common::scenarioStart.
    virtual void startScenario(int scenarioId);
    // The memo dialog of class n (Common::createMemoDialog).
    virtual void openMemoDialog(int n);
    // The picture book of a story button (PROLOGUE_BUTTON or EPILOGUE_BUTTON),
    // built under the scene id the caller has just written (Prologue::createScene,
    // Epilogue::createScene).
    virtual engine::Scene* createPictureBookScene(int storyButton);
    // ==== end of what this scene starts elsewhere ==============================

    // The button "btnItem%02d" (index) among the grid's own children; null (logged) when absent.
    static engine::ui::Button* gridButton(engine::ui::Widget* grid, int index);

    engine::ui::Widget* lampGrid = nullptr;
    engine::ui::Widget* storyGrid = nullptr;
    engine::ui::Widget* memoGrid = nullptr;
    int pendingLampPrice = 0;
    int pendingLamp = NO_PENDING_LAMP;

private:
    // (ClassScene.cpp)
    void buildScrollView();
    engine::ui::Widget* addGrid(const char* layoutFile, float top, int buttons, float firstRowY);
    void startEntryScenario();
    bool hasStoryLayer() const;
    // (ClassSceneLamps.cpp) The saved lamp level (1 when never written).
    int lampLevel() const;
    int tapCount() const;
    void addLampText(engine::ui::Widget* panel, const std::string& text, int tag);
    void showLampPayButtons(engine::ui::Widget* panel, int n);
    void storeLampLevel(int n);
    // (ClassSceneStories.cpp)
    void openGridButton(engine::ui::Button* button, const std::string& iconFrame);
    void replayPictureBook(int storyButton);
    // True from the moment a picture book has been asked for: the scene is on its way out.
    bool leavingForPictureBook = false;
};
