// Every tap of each book, page by page: which page is on screen, how many of
// its text pictures show, and that the book ends on exactly the tap it should.

#include <ostream>
#include <string>
#include <vector>

#include "PictureBookFixture.h"

namespace {

// One entry stands for one tap, so the index in the vector plus one is the tap number that a
// failure trace prints.
struct Screen {
    int page;
    int texts;  // text pictures of the page shown after the tap
};

// A book with the numbers the test needs to foretell its screens. The counts are written out by
// hand rather than asked of the book, so a page or text that goes missing there shows up as a
// failure.
struct BookCase {
    Book book;
    int returnSceneId;
    // The index is the page number. A 0 is a page without texts: it still costs the tap that turns
    // to it, and the next tap turns on.
    std::vector<int> textsPerPage;
    int firstPage;  // the page the first tap works on
    // Includes the leaving tap, which shows no new screen.
    int tapsToEnd;
};

void PrintTo(const BookCase& c, std::ostream* out) {
    *out << bookName(c.book);
}

// What the screen shows after each tap, from the pages' text counts alone.
std::vector<Screen> screensOf(const BookCase& c) {
    std::vector<Screen> screens;
    const int last = static_cast<int>(c.textsPerPage.size()) - 1;
    for (int page = c.firstPage; page <= last; ++page) {
        // Page 0 is on screen from the start and needs no turn. A book whose firstPage is 1 spends
        // its very first tap on the turn away from page 0.
        if (page != 0) {
            screens.push_back({page, 0});  // the turn to this page
        }
        for (int text = 1; text <= c.textsPerPage[page]; ++text) {
            screens.push_back({page, text});
        }
    }
    return screens;
}

class PictureBookPaging : public PictureBookTest, public ::testing::WithParamInterface<BookCase> {};

// Walks through the whole book in one run: the state on entry, then each expected screen, then the
// tap that leaves. The taps build on one another, so the first failing tap in the trace is the one
// to look at.
TEST_P(PictureBookPaging, EachTapTurnsThePageOrShowsTheNextTextThenTheLastTapLeaves) {
    const BookCase& c = GetParam();
    PictureBook* book = enter(c.book, c.returnSceneId);
    const std::vector<Screen> screens = screensOf(c);
    // Checks the table against itself before the book is tapped: the screens plus the leaving tap
    // must add up to the hand-written total.
    ASSERT_EQ(static_cast<int>(screens.size()) + 1, c.tapsToEnd);

    // ASSERT rather than EXPECT, as the next line would use the null pointer.
    ASSERT_NE(book->page(0), nullptr);
    EXPECT_TRUE(book->page(0)->isVisible());
    for (int page = 1; page < static_cast<int>(c.textsPerPage.size()); ++page) {
        ASSERT_NE(book->page(page), nullptr) << page;
        EXPECT_FALSE(book->page(page)->isVisible()) << "page " << page << " is hidden before its turn";
    }

    int previous = 0;
    for (size_t tap = 0; tap < screens.size(); ++tap) {
        tapPage();
        // The exact opacities below, 255 and 0, hold only once the fades have ended.
        game.advance(0.35);  // past every fade
        const Screen& expected = screens[tap];
        SCOPED_TRACE(std::string(bookName(c.book)) + " tap " + std::to_string(tap + 1));
        engine::ui::Widget* page = book->page(expected.page);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->getOpacity(), 255);
        // True only on a tap that turned the page. The page left behind is checked once, right
        // after the turn, and previous then moves on.
        if (expected.page != previous) {
            EXPECT_EQ(book->page(previous)->getOpacity(), 0) << "the page before has faded out";
            previous = expected.page;
        }
        int texts = expected.texts;
        // With three texts tapped, one is left to see (3 - 2); with all five, three are. After one
        // or two taps nothing is hidden yet and the count stands as it is.
        if (c.book == Book::Prologue && expected.page == 1 && texts >= 3) {
            texts -= 2;  // its first two texts give way to the third
        }
        EXPECT_EQ(shownTexts(book, expected.page), texts);
        EXPECT_FALSE(book->isLeaving());
    }
    // Every text has been shown, yet the book is still the layer on screen: showing the last text
    // must not end it.
    EXPECT_EQ(runningLayer(), book);

    tapPage();
    EXPECT_TRUE(book->isLeaving()) << "tap " << c.tapsToEnd << " ends the book";
    // The listener goes as soon as leaving begins, before the fade is over, so taps during the
    // fade reach no page.
    EXPECT_FALSE(book->bookTouchListener);
    EXPECT_NE(finishFade(), book);
}

// Each total is texts plus turns plus the leaving tap. Prologue: 15 texts, 5 turns and 1 make 21.
// Epilogue, starting at page 1: 9 texts, 6 turns and 1 make 16. Recollection: 46 texts, 14 turns
// and 1 make 61.
INSTANTIATE_TEST_SUITE_P(
    Books, PictureBookPaging,
    ::testing::Values(
        BookCase{Book::Prologue, SceneId::Launch, {2, 5, 3, 2, 2, 1}, 0, 21},
        BookCase{Book::Epilogue, SceneId::Flower, {0, 0, 1, 2, 1, 4, 1}, 1, 16},
        BookCase{Book::Recollection, SceneId::Home, {3, 3, 6, 3, 4, 4, 2, 4, 3, 4, 3, 2, 0, 5, 0}, 0, 61}),
    [](const ::testing::TestParamInfo<BookCase>& info) { return std::string(bookName(info.param.book)); });

TEST_F(PictureBookTest, PrologueHidesTheFirstTwoTextsOfItsSecondPageOnceTheThirdShows) {
    PictureBook* book = enter(Book::Prologue, SceneId::Launch);
    tapPage(3);  // two texts, then the turn to page 1
    tapPage(2);
    EXPECT_TRUE(book->pageText(1, 0)->isVisible());
    EXPECT_TRUE(book->pageText(1, 1)->isVisible());
    tapPage();
    EXPECT_FALSE(book->pageText(1, 0)->isVisible());
    EXPECT_FALSE(book->pageText(1, 1)->isVisible());
    EXPECT_TRUE(book->pageText(1, 2)->isVisible());
    // Shows the last two texts of the page, to prove that later taps do not bring the first two
    // back.
    tapPage(2);
    EXPECT_FALSE(book->pageText(1, 0)->isVisible());
    EXPECT_TRUE(book->pageText(1, 4)->isVisible());
}

TEST_F(PictureBookTest, ATextFadesInAndATurnedPageTakesItsTextsAlongAsItFades) {
    PictureBook* book = enter(Book::Prologue, SceneId::Launch);
    tapPage();
    engine::ui::Widget* text = book->pageText(0, 0);
    // A third of the fade, so the opacity must lie strictly between the two ends.
    game.advance(0.1);
    EXPECT_GT(text->getOpacity(), 0);
    EXPECT_LT(text->getOpacity(), 255) << "fading in over 0.3 s";
    game.advance(0.25);
    EXPECT_EQ(text->getOpacity(), 255);

    tapPage(2);  // the second text, then the turn
    EXPECT_TRUE(book->page(0)->isCascadeOpacityEnabled());
    game.advance(0.35);
    EXPECT_EQ(book->page(0)->getOpacity(), 0);
    // The displayed opacity is read because the fade runs on the page and reaches the text through
    // the cascade checked above.
    EXPECT_EQ(text->getDisplayedOpacity(), 0) << "the page's text fades out with it";
    EXPECT_EQ(book->page(1)->getOpacity(), 255);
}

TEST_F(PictureBookTest, EpilogueShowsItsTextsWithoutTakingThePagesColour) {
    PictureBook* book = enter(Book::Epilogue, SceneId::Flower);
    tapPage(3);  // to page 1, to page 2, page 2's text
    engine::ui::Widget* text = book->pageText(2, 0);
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(text->isCascadeColorEnabled());
}

// The scene is put together by hand, because this test needs the moment before the listener
// exists, whereas the tests that use enter() can tap straight away.
TEST_F(PictureBookTest, TapsBeforeTheListenerIsThereAreNotHeard) {
    GameManager::getInstance()->sceneId = SceneId::Story;
    GameManager::getInstance()->storyReturnSceneId = SceneId::Launch;
    engine::Scene* scene = Prologue::createScene();
    auto* book = dynamic_cast<PictureBook*>(scene->getChildren().front());
    engine::Director::getInstance()->replaceScene(scene);
    game.advance(1.0 / 60);
    EXPECT_FALSE(book->bookTouchListener);
    tapPage(5);
    // Early taps are dropped, not saved up: no text is counted now, and after the delay one tap
    // shows the first text.
    EXPECT_EQ(book->pageTextCount, 0);
    EXPECT_FALSE(book->pageText(0, 0)->isVisible());
    game.advance(PictureBook::TOUCH_DELAY_SECONDS);
    ASSERT_TRUE(book->bookTouchListener);
    tapPage();
    EXPECT_TRUE(book->pageText(0, 0)->isVisible());
}

}  // namespace
