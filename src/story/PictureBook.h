#pragma once
// The shared steps of the picture-book scenes (Prologue, Epilogue,
// Recollection): a layout of full-screen pages "img%02d" holding hidden text
// pictures "imgText%02d", and a hidden "btnSkip" shown on replays. Every tap
// either cross-fades to the next page or fades in the next text picture of
// the page; how many text pictures a page has is fixed by the scene, not read
// from the layout. Each scene says how it ends, how it skips and where it
// returns to.

#include <vector>

#include "common/Common.h"

namespace engine {
class Event;
class Scene;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

class PictureBook : public Common {
public:
    static constexpr float TOUCH_DELAY_SECONDS = 0.3f;
    static constexpr float PAGE_FADE_OUT_SECONDS = 0.2f;
    static constexpr float PAGE_FADE_IN_SECONDS = 0.3f;
    static constexpr float TEXT_FADE_IN_SECONDS = 0.3f;
    static constexpr float LEAVE_FADE_SECONDS = 1.0f;
    static constexpr int TOUCH_PRIORITY = -100;
    static constexpr const char* SKIP_BUTTON = "btnSkip";
    static constexpr const char* COVER_NAME = "bookCover";
    // The timer that registers the page-tap listener after entry.
    static constexpr const char* BOOK_TOUCH_TIMER = "addTouchEvent";

    ~PictureBook() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Registers bookTouchListener (the argument is not read).
    void addTouchEvent(float elapsed);
    void removeTouchEvent();
    bool onTouchBeganPro(engine::Touch* touch, engine::Event* event);
    void onTouchMovedPro(engine::Touch* touch, engine::Event* event);
    void onTouchEndedPro(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledPro(engine::Touch* touch, engine::Event* event);
    void moveClassScene();

    // The page "img%02d" of bookLayout, or null when the layout lacks it.
    engine::ui::Widget* page(int index) const;
    // The text picture "imgText%02d" of a page, or null.
    engine::ui::Widget* pageText(int pageNumber, int textNumber) const;
    int lastPage() const { return static_cast<int>(textsPerPage_.size()) - 1; }
    int textCount(int pageNumber) const;
    // True once the scene has started its fade to the next scene.
    bool isLeaving() const { return leaving_; }

    engine::ui::Widget* bookLayout = nullptr;
    int shownPageIndex = 0;
    int pageIndex = 0;
    int pageTextCount = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> bookTouchListener;

protected:
    PictureBook(const char* layoutFile, std::vector<int> textsPerPage);

    // A black full-window cover on the layer that fades out.
    engine::Node* addFadingCover(float seconds, bool removeWhenDone);
    // The scene a picture book returns to, built under the sceneId written before.
    static engine::Scene* createReturnScene(int sceneId);
    // Removes the listener, writes sceneId and fades through black to a new
    // scene of that id. Only the first call of a scene's life does anything,
    // so a skip and a final tap in the same touch never start two fades.
    void leaveTo(int sceneId);

    // Entry steps of a scene, in the order they run.
    virtual void beforeBookLayout() {}
    virtual bool isReplay() = 0;
    virtual void afterEntry() {}
    // The tap that ends the book, checked while the page on screen is pageIndex.
    virtual bool isAtEnd() const;
    virtual void finishBook() = 0;
    // After sound effect 21.
    virtual void skipBook() = 0;
    // Just before a text picture fades in.
    virtual void willShowText(engine::ui::Widget* /*text*/) {}
    // After each tap's bookkeeping.
    virtual void afterTap() {}

private:
    void buildBook();
    void showSkipButton();
    void onSkip();
    void turnPage(engine::ui::Widget* current);
    void showNextText(engine::ui::Widget* current);

    const char* layoutFile_;
    std::vector<int> textsPerPage_;
    bool leaving_ = false;
};
