// The class scene's construction, build and entry, and what it starts
// elsewhere (stories, memo dialogs, picture books).

#include "scenes/ClassScene.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

// Builds the class scene as three grids stacked in one scroll view, each placed from the bottom
// edge of the one before, so they must be added from top to bottom. The scroll view comes before
// the grids because addGrid attaches to it, and each grid gets its buttons before its event method
// wires them. Buttons carry the same names in every grid and are found again by grid and index
// through gridButton. A story waiting in GameManager starts last, when the whole scene has been
// put together.
constexpr const char* LAMP_GRID_LAYOUT = "layoutdata/ClassHeader.json";
constexpr const char* STORY_GRID_LAYOUT = "layoutdata/ClassLine.json";
constexpr const char* MEMO_GRID_LAYOUT = "layoutdata/ClassStill.json";
constexpr const char* BACKGROUND_PICTURE = "layoutdata/jpg/back_img.jpg";

// Grid geometry: rows of four, anchored at their top centre.
constexpr int GRID_COLUMNS = 4;
// Column centres fall at 95, 245, 395 and 545. The first-row heights below are the top edges of
// the buttons, so the eight lamps stand at 310 and 162.
constexpr float GRID_FIRST_X = 95;
constexpr float GRID_COLUMN_PITCH = 150;
constexpr float GRID_ROW_PITCH = 148;
constexpr float LAMP_FIRST_ROW_Y = 310;
constexpr float STORY_FIRST_ROW_Y = 590;
constexpr float MEMO_FIRST_ROW_Y = 450;

engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

// The top edge of the next grid: 30 below the bottom of this one, on whole points.
float belowGrid(const engine::ui::Widget* grid) {
    // Works only for a grid anchored at its top, as addGrid leaves it, because the y position is
    // then the top edge. A bottom at 1000.6 gives 1000 - 30 = 970.
    const float bottom = grid->getPositionY() - grid->getContentSize().height;
    return std::trunc(bottom) - ClassScene::GRID_GAP;
}

}  // namespace

ClassScene::ClassScene() {
    // The name has to match the one onLampMoneyButton hands to its confirm dialog; otherwise an
    // agreed purchase never reaches buyLampItem.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { buyLampItem(object); }, "lamp_item");
}

// Common's destructor removes every observer, "lamp_item" included.
ClassScene::~ClassScene() = default;

engine::Scene* ClassScene::createScene() {
    return Common::createSceneWithLayer<ClassScene>();
}

bool ClassScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    createTabBar(SceneId::Class);
    buildScrollView();

    // Shares Z_CONTENT with the scroll view that is added further down, so only the order of
    // adding separates the two.
    engine::Sprite* background = engine::Sprite::create(BACKGROUND_PICTURE);
    background->setName("classBackground");
    background->setAnchorPoint(engine::Vec2(0, 1));
    background->setPosition(0, windowSize().height);
    addChild(background, Z_CONTENT);

    lampGrid =
        addGrid(LAMP_GRID_LAYOUT, CLASS_INNER_HEIGHT - LAMP_GRID_TOP_GAP, LAMP_COUNT, LAMP_FIRST_ROW_Y);
    lampGrid->setName("lampGrid");
    setClassLampEvent();
    storyGrid = addGrid(STORY_GRID_LAYOUT, belowGrid(lampGrid), STORY_BUTTONS, STORY_FIRST_ROW_Y);
    storyGrid->setName("storyGrid");
    setClassStoryEvent();
    memoGrid = addGrid(MEMO_GRID_LAYOUT, belowGrid(storyGrid), MEMO_BUTTONS, MEMO_FIRST_ROW_Y);
    memoGrid->setName("memoGrid");
    setClassMemoEvent();

    positionFillDefference(scrollView);
    addChild(scrollView, Z_CONTENT, TAG_SCROLL_VIEW);
    startEntryScenario();
    return true;
}

void ClassScene::buildScrollView() {
    scrollView = createContentScrollView(CLASS_INNER_HEIGHT, engine::Color3B(0, 0, 255));
}

// Fills the grid row by row from index 0: button 5 lands in column 1 of row 1, at x 95 + 150 = 245
// and one row pitch below firstRowY. The buttons are direct children of the grid, which gridButton
// relies on.
engine::ui::Widget* ClassScene::addGrid(const char* layoutFile, float top, int buttons, float firstRowY) {
    // Only y is ours to set: x stays as the layout file gives it.
    engine::ui::Widget* grid = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(layoutFile);
    grid->setAnchorPoint(engine::Vec2(0, 1));
    grid->setPositionY(top);
    scrollView->addChild(grid, Z_BAR);
    for (int i = 0; i < buttons; ++i) {
        engine::ui::Button* button = getBaseButton();
        button->setName(indexedName("btnItem%02d", i));
        button->setAnchorPoint(engine::Vec2(0.5f, 1));
        button->setPosition(GRID_FIRST_X + GRID_COLUMN_PITCH * static_cast<float>(i % GRID_COLUMNS),
                            firstRowY - GRID_ROW_PITCH * static_cast<float>(i / GRID_COLUMNS));
        grid->addChild(button, 0);
    }
    return grid;
}

// A null grid gives null without a log line. The cast makes a child of the right name but another
// type count as missing too.
engine::ui::Button* ClassScene::gridButton(engine::ui::Widget* grid, int index) {
    if (grid == nullptr) {
        return nullptr;
    }
    const std::string name = indexedName("btnItem%02d", index);
    auto* button = dynamic_cast<engine::ui::Button*>(grid->getChildByName(name));
    if (button == nullptr) {
        engine::logError("ClassScene: grid \"%s\" has no button \"%s\"", grid->getName().c_str(),
                         name.c_str());
    }
    return button;
}

void ClassScene::startEntryScenario() {
    // A picture book that has just ended hands its follow-up story to the
    // next class or flower scene; one story at a time, the Recollection's first.
    GameManager* manager = GameManager::getInstance();
    // Each flag is cleared before its story starts, so the story is not repeated on the next
    // entry. If both are set, the epilogue's flag stays set and its story waits for a later entry.
    if (manager->recollectionFinished) {
        manager->recollectionFinished = false;
        startScenario(ScenarioId::AfterRecollection);
    } else if (manager->epilogueFinished) {
        manager->epilogueFinished = false;
        startScenario(ScenarioId::AfterEpilogue);
    }
}

bool ClassScene::hasStoryLayer() const {
    return getChildByTag(TAG_STORY_LAYER) != nullptr;
}

void ClassScene::onEnterTransitionDidFinish() {
    Common::onEnterTransitionDidFinish();
}

// ==== what this scene starts elsewhere ==========================================

void ClassScene::startScenario(int id) {
    scenarioStart(id);
}

void ClassScene::openMemoDialog(int n) {
    createMemoDialog(n);
}

// Every index other than PROLOGUE_BUTTON gives the epilogue, ENDING_BUTTON included, so the caller
// has to pass only picture book buttons.
engine::Scene* ClassScene::createPictureBookScene(int storyButton) {
    return storyButton == PROLOGUE_BUTTON ? Prologue::createScene() : Epilogue::createScene();
}
