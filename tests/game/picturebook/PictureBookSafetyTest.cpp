// The books against what can go wrong around them: two ways out in one touch,
// a layout that lacks pictures, and a
// book replaced by another scene while it still listens for taps.

#include "PictureBookFixture.h"
#include "app/PlayScene.h"
#include "engine/events/EventDispatcher.h"
#include "scenes/ClassScene.h"
#include "story/StoryPlayer.h"

namespace {

TEST_F(PictureBookTest, AFinalTapOnTheSkipButtonLeavesOnceKeepingTheNaturalEnd) {
    setBool("show_class_scenario10", true);
    setBool("show_recollection", true);
    PictureBook* book = enter(Book::Recollection, SceneId::Class);
    tapPage(60);
    ASSERT_FALSE(book->isLeaving());
    const int pressesBefore = effectPlays(21);
    // The page listener hears this touch before the button does.
    ASSERT_TRUE(game.tap(PictureBook::SKIP_BUTTON));
    EXPECT_TRUE(book->isLeaving());
    EXPECT_EQ(effectPlays(21), pressesBefore);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Class);
    auto* next = dynamic_cast<ClassScene*>(finishFade());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->storyPlayer().scenarioId, ScenarioId::AfterRecollection)
        << "the end, not a skip, decided";
}

TEST_F(PictureBookTest, ALayoutWithoutSomePicturesStillTurnsToTheEnd) {
    PictureBook* book = enter(Book::Prologue, SceneId::Launch);
    // As a damaged layout file would build it.
    book->bookLayout->removeChildByName("img02");
    book->page(1)->removeChildByName("imgText03");
    tapPage(20);
    EXPECT_FALSE(book->isLeaving());
    tapPage();
    EXPECT_TRUE(book->isLeaving());
    finishFade();
    EXPECT_EQ(game.saved("show_prologue"), "1");
}

TEST_F(PictureBookTest, ABookReplacedWhileListeningLeavesNoListenerBehind) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    PictureBook* book = enter(Book::Epilogue, SceneId::Flower);
    ASSERT_TRUE(book->bookTouchListener);
    // Held, so that its address cannot be taken by the next scene's listener.
    const engine::RefPtr<engine::EventListenerTouchOneByOne> held = book->bookTouchListener;
    const engine::EventListenerTouchOneByOne* listener = held.get();
    ASSERT_TRUE(dispatcher->hasEventListener(listener));

    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Director::getInstance()->replaceScene(PlayScene::createScene());
    game.advance(0.1);
    EXPECT_FALSE(dispatcher->hasEventListener(listener));
    tapPage(3);  // nothing may reach the freed book
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
}

TEST_F(PictureBookTest, ABookReplacedBeforeItsListenerComesNeverRegistersOne) {
    GameManager::getInstance()->sceneId = SceneId::Story;
    engine::Scene* scene = Recollection::createScene();
    // Kept alive past its scene, as anything holding a reference would.
    engine::RefPtr<PictureBook> book(dynamic_cast<PictureBook*>(scene->getChildren().front()));
    engine::Director::getInstance()->replaceScene(scene);
    game.advance(0.1);
    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Director::getInstance()->replaceScene(PlayScene::createScene());
    game.advance(1.0);
    EXPECT_FALSE(book->bookTouchListener);
    EXPECT_FALSE(book->isScheduled(PictureBook::BOOK_TOUCH_TIMER));
}

}  // namespace
