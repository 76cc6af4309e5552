/*
 * Runs a tap-through book: once the entry transition is over it builds the page layout, waits a
 * short delay, then registers a touch listener whose ended touches drive the story. A tap compares
 * pageIndex, the page due, with shownPageIndex, the page on screen: if they differ the page turns,
 * otherwise the next text fades in or the book ends. Leaving goes through leaveTo, whose leaving_
 * flag shuts out further taps and skips. The listener's callbacks hold a bare this, so it has to
 * be removed before the layer is freed.
 */
#include "story/PictureBook.h"

#include <utility>

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SceneRegistry.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

// Keeps the pointer and not a copy of layoutFile, so the string has to live as long as the book.
// The length of textsPerPage sets the number of pages.
PictureBook::PictureBook(const char* layoutFile, std::vector<int> textsPerPage)
    : layoutFile_(layoutFile), textsPerPage_(std::move(textsPerPage)) {}

PictureBook::~PictureBook() {
    // The listener is held by the dispatcher, which outlives this layer.
    removeTouchEvent();
}

void PictureBook::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    beforeBookLayout();
    buildBook();
    // The layout is built by now, since taps look their pages up in it. The timer has a name so
    // that removeTouchEvent can cancel a registration still pending.
    scheduleOnce([this](float elapsed) { addTouchEvent(elapsed); }, TOUCH_DELAY_SECONDS, BOOK_TOUCH_TIMER);
    if (isReplay()) {
        showSkipButton();
    }
    afterEntry();
}

void PictureBook::onExit() {
    // A scene replaced by anyone else must not leave its page-tap listener
    // behind, calling into a layer that is about to be freed.
    removeTouchEvent();
    engine::Layer::onExit();
}

void PictureBook::buildBook() {
    bookLayout = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(layoutFile_);
    positionFillDefference(bookLayout);
    addChild(bookLayout);
    // A gap in the layout is logged at entry but does not stop the book: taps are counted from
    // textsPerPage_, not from the widgets found.
    for (int n = 0; n <= lastPage(); ++n) {
        if (page(n) == nullptr) {
            engine::logWarn("PictureBook: %s has no page \"%s\"; its taps show nothing", layoutFile_,
                            indexedName("img%02d", n).c_str());
        }
    }
}

void PictureBook::showSkipButton() {
    auto* skip = dynamic_cast<engine::ui::Button*>(bookLayout->getChildByName(SKIP_BUTTON));
    if (skip == nullptr) {
        engine::logWarn("PictureBook: %s has no button \"%s\"; the replay cannot be skipped", layoutFile_,
                        SKIP_BUTTON);
        return;
    }
    skip->setVisible(true);
    skip->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            onSkip();
        }
    });
}

void PictureBook::onSkip() {
    // One touch can both end the book and press this button. Without the check, skipBook would run
    // after finishBook and, in Recollection, turn recollectionFinished back to false.
    if (leaving_) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    skipBook();
}

void PictureBook::addTouchEvent(float) {
    // Dropping an earlier listener first means a second call leaves one registered, not two that
    // would each count the same tap.
    removeTouchEvent();
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
        engine::EventListenerTouchOneByOne::create();
    // The touch stays available to the skip button, which would otherwise lose it to the page tap.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBeganPro(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMovedPro(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEndedPro(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    bookTouchListener = listener;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(),
                                                                                             TOUCH_PRIORITY);
}

void PictureBook::removeTouchEvent() {
    // Covers a skip within the first 0.3 seconds: the pending timer would otherwise register a
    // listener on a layer that is already leaving.
    unschedule(BOOK_TOUCH_TIMER);
    if (!bookTouchListener) {
        return;
    }
    // Held until the end: this may run inside the listener's own callback.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = std::move(bookTouchListener);
    bookTouchListener = nullptr;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener.get());
}

// Returning true claims the touch wherever it lands; after false, no ended event would follow and
// no tap would count.
bool PictureBook::onTouchBeganPro(engine::Touch*, engine::Event*) {
    return true;
}

void PictureBook::onTouchMovedPro(engine::Touch*, engine::Event*) {}

void PictureBook::onTouchCancelledPro(engine::Touch*, engine::Event*) {}

// With two texts on page 0, taps one and two show texts 0 and 1, and the second also sets
// pageIndex to 1 and pageTextCount to 0. Tap three finds 1 against a shown 0 and turns the page
// without using up a text.
void PictureBook::onTouchEndedPro(engine::Touch*, engine::Event*) {
    if (leaving_) {
        return;
    }
    engine::ui::Widget* current = page(pageIndex);
    if (pageIndex != shownPageIndex) {
        turnPage(current);
    } else if (isAtEnd()) {
        finishBook();
        return;
    } else {
        showNextText(current);
        ++pageTextCount;
    }

    shownPageIndex = pageIndex;
    // A page without texts is done at once, as 0 >= 0 holds on the very tap that turns to it. The
    // last page never moves on, which keeps pageIndex in range and lets isAtEnd match.
    if (pageTextCount >= textCount(pageIndex) && pageIndex < lastPage()) {
        ++pageIndex;
        pageTextCount = 0;
    }
    afterTap();
}

// Both fades run together, and a missing page skips only its own half. Page 0 never comes in
// through here, so the layout itself has to have it showing.
void PictureBook::turnPage(engine::ui::Widget* current) {
    if (engine::ui::Widget* shown = page(shownPageIndex)) {
        // Its text pictures fade with it.
        shown->setCascadeOpacityEnabled(true);
        shown->runAction(engine::FadeOut::create(PAGE_FADE_OUT_SECONDS));
    }
    if (current != nullptr) {
        current->setVisible(true);
        current->setOpacity(0);
        current->runAction(engine::FadeIn::create(PAGE_FADE_IN_SECONDS));
    }
}

void PictureBook::showNextText(engine::ui::Widget* current) {
    engine::ui::Widget* text = pageText(pageIndex, pageTextCount);
    if (text == nullptr) {
        // A missing page was already logged by buildBook, so only a missing picture on an existing
        // page is reported. The caller counts the tap either way.
        if (current != nullptr) {
            engine::logWarn("PictureBook: %s page %d has no text picture \"%s\"", layoutFile_, pageIndex,
                            indexedName("imgText%02d", pageTextCount).c_str());
        }
        return;
    }
    willShowText(text);
    text->setVisible(true);
    text->setOpacity(0);
    text->runAction(engine::FadeIn::create(TEXT_FADE_IN_SECONDS));
}

// Ends the book after the last page's first text, whatever count that page was given. A book whose
// last page has no text needs its own test.
bool PictureBook::isAtEnd() const {
    return pageIndex == lastPage() && pageTextCount >= 1;
}

engine::ui::Widget* PictureBook::page(int index) const {
    if (bookLayout == nullptr) {
        return nullptr;
    }
    return dynamic_cast<engine::ui::Widget*>(bookLayout->getChildByName(indexedName("img%02d", index)));
}

engine::ui::Widget* PictureBook::pageText(int pageNumber, int textNumber) const {
    engine::ui::Widget* holder = page(pageNumber);
    if (holder == nullptr) {
        return nullptr;
    }
    return dynamic_cast<engine::ui::Widget*>(holder->getChildByName(indexedName("imgText%02d", textNumber)));
}

int PictureBook::textCount(int pageNumber) const {
    // With an empty list lastPage() is -1, so every index is out of range and gives 0.
    if (pageNumber < 0 || pageNumber > lastPage()) {
        return 0;
    }
    return textsPerPage_[static_cast<size_t>(pageNumber)];
}

engine::Node* PictureBook::addFadingCover(float seconds, bool removeWhenDone) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::Layout* cover = engine::ui::Layout::create();
    cover->setName(COVER_NAME);
    cover->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    cover->setBackGroundColor(engine::Color3B::BLACK);
    cover->setContentSize(window);
    // Anchored by its top left corner at (0, window.height), the cover hangs down over the whole
    // window.
    cover->setAnchorPoint(engine::Vec2(0, 1));
    cover->setPosition(0, window.height);
    addChild(cover, Z_FADE);
    if (removeWhenDone) {
        cover->runAction(
            engine::Sequence::create(engine::FadeOut::create(seconds), engine::RemoveSelf::create(true)));
    } else {
        cover->runAction(engine::FadeOut::create(seconds));
    }
    // With removeWhenDone the node leaves the layer after the fade, so the returned pointer is not
    // to be kept beyond that.
    return cover;
}

void PictureBook::moveClassScene() {
    leaveTo(SceneId::Class);
}

engine::Scene* PictureBook::createReturnScene(int sceneId) {
    switch (sceneId) {
        case SceneId::Class:
        case SceneId::Flower:
        case SceneId::Home:
            return SceneRegistry::create(sceneId);
        default:
            // Not a way out of a book; a plain scene of that id rather than none.
            return SceneRegistry::createFallback();
    }
}

void PictureBook::leaveTo(int sceneId) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    removeTouchEvent();
    // The new scene is built within the next statement, so the id has to be in place first.
    GameManager::getInstance()->sceneId = sceneId;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        LEAVE_FADE_SECONDS, createReturnScene(sceneId), engine::Color3B::BLACK));
}
