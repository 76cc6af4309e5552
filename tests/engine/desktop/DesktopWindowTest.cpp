/*
 * Drives a DesktopWindow by pushing SDL events into the queue and letting pumpEvents work through
 * them. Mouse events come out of the director's dispatcher as touches, which a listener records in
 * seen_ with their design points, and minimising and restoring reach the handlers that fill
 * lifeCycle_. Nothing is recorded until pumpEvents runs, so each test pushes first, pumps, then
 * compares. The last test goes the other way and follows a drawn frame to the window.
 */
#include "engine/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

using desktop_test::DesktopFixture;
using engine::Size;
using engine::Vec2;

class DesktopWindowTest : public DesktopFixture {
public:
    struct Seen {
        std::string phase;
        Vec2 at;
    };

protected:
    // The base comes first because it resets the director, which would drop the view set below.
    // The view takes its frame from the window, so the window has to be open before it.
    void SetUp() override {
        DesktopFixture::SetUp();
        std::string error;
        ASSERT_TRUE(window_.open(Size(320, 568), 1.0f, "desktop test", error)) << error;
        // The game would launch now with the window's pixels as its device frame.
        auto* view = engine::GLView::createWithFrameSize("desktop test", window_.getFrameSize());
        view->setDesignResolutionSize(DESIGN.width, DESIGN.height, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        window_.attachToDirector();
        window_.setHandlers(
            {[this] { lifeCycle_.push_back("background"); }, [this] { lifeCycle_.push_back("foreground"); }});
        // Opening a window can queue events of its own; they are thrown away so that the tests
        // pump just what they push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            seen_.push_back({"began", t->getLocation()});
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) {
            seen_.push_back({"moved", t->getLocation()});
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            seen_.push_back({"ended", t->getLocation()});
        };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) {
            seen_.push_back({"cancelled", t->getLocation()});
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }

    void TearDown() override {
        // The window closes before the base resets the director it is attached to, in the reverse
        // order of SetUp.
        window_.close();
        DesktopFixture::TearDown();
    }

    void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
        // number on failure, so anything but 1 means the pump would never see it.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void pushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void pushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    engine::DesktopWindow window_;
    std::vector<Seen> seen_;
    std::vector<std::string> lifeCycle_;
};

TEST_F(DesktopWindowTest, TheWindowIsTheFrameAtItsScale) {
    EXPECT_EQ(window_.getFrameSize(), Size(320, 568));
    // The frame may fill 92% of the given height: 1080 * 0.92 = 993.6, over 1136 is about 0.875. A
    // height of 4000 would allow about 3.24, but the scale stops at 1.
    EXPECT_FLOAT_EQ(engine::DesktopWindow::fitScale(Size(640, 1136), 1080), 1080 * 0.92f / 1136);
    EXPECT_FLOAT_EQ(engine::DesktopWindow::fitScale(Size(640, 1136), 4000), 1.0f);
}

TEST_F(DesktopWindowTest, LeftButtonIsATouchAtTheDesignPoint) {
    pushButton(SDL_MOUSEBUTTONDOWN, 160, 284);
    pushMotion(200, 142);
    pushButton(SDL_MOUSEBUTTONUP, 200, 142);
    ASSERT_TRUE(window_.pumpEvents());
    ASSERT_EQ(seen_.size(), 3u);
    const char* phases[] = {"began", "moved", "ended"};
    // The window shows the 640 x 1136 design at half size with y counted from the top, so (200,
    // 142) becomes x = 400 and y = 1136 - 284 = 852.
    const Vec2 points[] = {{320, 568}, {400, 852}, {400, 852}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen_[i].phase, phases[i]);
        EXPECT_NEAR(seen_[i].at.x, points[i].x, 0.01) << phases[i];
        EXPECT_NEAR(seen_[i].at.y, points[i].y, 0.01) << phases[i];
    }
}

TEST_F(DesktopWindowTest, OtherButtonsAndHoverAreNoTouch) {
    // pushMotion marks the left button as held, yet no press came before it, so the motion must
    // not start a touch on the strength of that mark.
    pushMotion(10, 10);
    pushButton(SDL_MOUSEBUTTONDOWN, 160, 284, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONUP, 160, 284, SDL_BUTTON_RIGHT);
    ASSERT_TRUE(window_.pumpEvents());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(DesktopWindowTest, MinimisingCancelsTheTouchAndSendsTheAppToTheBackground) {
    pushButton(SDL_MOUSEBUTTONDOWN, 160, 284);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The touch has already been cancelled, so this release must not add an "ended", and the
    // second minimising must not call the background handler again.
    pushButton(SDL_MOUSEBUTTONUP, 160, 284);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window_.pumpEvents());
    EXPECT_TRUE(window_.isInBackground());
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window_.pumpEvents());
    EXPECT_FALSE(window_.isInBackground());
    EXPECT_EQ(lifeCycle_, (std::vector<std::string>{"background", "foreground"}));
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].phase, "began");
    EXPECT_EQ(seen_[1].phase, "cancelled");
}

TEST_F(DesktopWindowTest, ClosingEndsTheLoop) {
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window_.pumpEvents());
}

TEST_F(DesktopWindowTest, FramesDrawnByTheDirectorArePresented) {
    auto* scene = engine::Scene::create();
    scene->addChild(desktop_test::SolidBox::create(Size(100, 100), engine::Color3B::RED));
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(window_.getBackend().getLastFrameQuads().size(), 1u);
    EXPECT_TRUE(window_.getBackend().takeFinishedFrame());
    window_.present();
    // No frame was drawn since the last call, so presenting must not make an old one count as new.
    EXPECT_FALSE(window_.getBackend().takeFinishedFrame());
}

}  // namespace
