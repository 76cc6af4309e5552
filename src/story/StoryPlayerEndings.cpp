// What follows the last line of each scenario: the stories drive the game's
// progression here. They record which stories were seen, give the starting
// count, open tutorial pages, lead into the Recollection, unlock
// reincarnation after the ending and send the player to the flower after the
// epilogue.

#include "story/StoryPlayer.h"

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SceneRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* OPENING_COUNT = "150";
constexpr int TUTORIAL_PAGE_AFTER_OPENING = 1;
constexpr int TUTORIAL_PAGE_AFTER_FIRST_STORY = 6;
constexpr int FLOWER_TAB = SceneId::Flower;
constexpr float RECOLLECTION_FADE_SECONDS = 1.5f;
constexpr float SCENE_FADE_SECONDS = 0.4f;

// Sets a "seen" flag once; a replay of a story already seen writes nothing.
void markStorySeen(engine::UserDefault& store, int story) {
    const std::string key = SavedKeys::showClassScenario(story);
    if (!store.getBoolForKey(key.c_str(), false)) {
        store.setBoolForKey(key.c_str(), true);
        store.flush();
    }
}

}  // namespace

void StoryPlayer::runScenarioEnd(int id) {
    engine::UserDefault& store = *stage_.keyValueStore;
    GameManager* manager = GameManager::getInstance();
    switch (id) {
        case ScenarioId::OpeningTalk:
            store.setBoolForKey(SavedKeys::SHOW_OPENING_TALK, true);
            store.setStringForKey(SavedKeys::CURRENT_COUNT, OPENING_COUNT);
            store.setStringForKey(SavedKeys::TOTAL_COUNT, OPENING_COUNT);
            store.flush();
            stage_.createTutorialDialog(TUTORIAL_PAGE_AFTER_OPENING);
            stage_.setBgm();
            closeStory();
            return;
        case ScenarioId::ClassStory1:
            markStorySeen(store, 1);
            if (!store.getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
                stage_.createTutorialDialog(TUTORIAL_PAGE_AFTER_FIRST_STORY);
            }
            closeStory();
            return;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            markStorySeen(store, id);
            closeStory();
            return;
        case ScenarioId::ClassStory10:
            // Story 10 counts as seen only after the Recollection, at the end of story 11.
            manager->storyReturnSceneId = manager->sceneId;
            switchSceneAfterStory(SceneId::Story, RECOLLECTION_FADE_SECONDS);
            return;
        case ScenarioId::AfterRecollection:
            markStorySeen(store, ScenarioId::ClassStory10);
            closeStory();
            return;
        case ScenarioId::TutorialStory:
            manager->tutorialStep = TutorialStep::StoryDone;
            switchSceneAfterStory(SceneId::Home, SCENE_FADE_SECONDS);
            return;
        case ScenarioId::FlowerTutorial:
            stage_.createFlowerTutorialDialog();
            closeStory();
            return;
        case ScenarioId::Ending:
            if (store.getBoolForKey(SavedKeys::SHOW_ENDING, false)) {
                closeStory();
                return;
            }
            store.setBoolForKey(SavedKeys::SHOW_ENDING, true);
            store.setBoolForKey(SavedKeys::REINCARNATION_POSSIBLE, true);
            store.flush();
            stage_.addBatch(FLOWER_TAB);
            switchSceneAfterStory(SceneId::Home, SCENE_FADE_SECONDS);
            return;
        case ScenarioId::AfterEpilogue:
            if (store.getBoolForKey(SavedKeys::SHOW_EPILOGUE, false)) {
                closeStory();
                return;
            }
            store.setBoolForKey(SavedKeys::SHOW_EPILOGUE, true);
            store.flush();
            switchSceneAfterStory(SceneId::Flower, SCENE_FADE_SECONDS);
            return;
        default:
            // A scenario of the table with no end of its own: the story just closes,
            // so the scene is never left under a stage that can no longer be tapped.
            engine::logWarn("Common::runScenarioEnd: scenario %d has no end action; the story closes", id);
            closeStory();
            return;
    }
}

void StoryPlayer::closeStory() {
    if (storyLayer == nullptr) {
        return;
    }
    storyLayer->removeFromParentAndCleanup(true);
    stage_.removeChildByName(STORY_FLASH_NAME, true);
    // The layer's widgets went with it; nothing may reach them again.
    storyLayer = nullptr;
    storyBackground = nullptr;
    storyTapButton = nullptr;
    nameFrame = nullptr;
    textBox = nullptr;
}

void StoryPlayer::switchSceneAfterStory(int sceneId, float fadeSeconds) {
    GameManager::getInstance()->sceneId = sceneId;
    engine::Scene* next = createSceneAfterStory(sceneId);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(fadeSeconds, next, engine::Color3B::BLACK));
}

engine::Scene* StoryPlayer::createSceneAfterStory(int sceneId) {
    switch (sceneId) {
        case SceneId::Home:
        case SceneId::Flower:
            return SceneRegistry::create(sceneId);
        case SceneId::Story:
            return SceneRegistry::create(
                SceneRegistry::Book::Recollection);  // only story 10 leads into a book
        default:
            return SceneRegistry::createFallback();
    }
}
