// Decoration of the home scene: walkers on the square, queue figures on the
// class lines and the right stage character's wink. Nothing here is saved.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "scenes/MainScene.h"

namespace {

constexpr const char* GUEST_EXPORT = "layoutdata/Guest.ExportJson";
constexpr const char* GUEST_ARMATURE = "Guest";
constexpr const char* WALK_MOVEMENT = "0";
constexpr const char* QUEUE_MOVEMENT = "1";

constexpr float OFF_SCREEN_MARGIN = 100;
constexpr float WALKER_START_Y = 5;
constexpr uint32_t SIDE_X_RANGE = 600;
constexpr double SIDE_X_MIN = 20.0;
// Both ends belong to the barred band: an x of 270 or 370 is kept, while 271 and 369 are drawn
// again.
constexpr int MIDDLE_BAND_LOW = 271;
constexpr int MIDDLE_BAND_HIGH = 369;
constexpr uint32_t TARGET_Y_RANGE = 150;
constexpr uint32_t TARGET_Y_MIN = 10;
constexpr uint32_t EXIT_Y_RANGE = 180;

// Walk times are drawn in tenths of a second: an entry takes 3.0 to 7.9 seconds and an exit 5.0 to
// 9.9.
constexpr uint32_t WALK_TENTHS_RANGE = 50;
constexpr double ENTRY_WALK_TENTHS_MIN = 30.0;
constexpr double EXIT_WALK_TENTHS_MIN = 50.0;
constexpr uint32_t STAY_SECONDS_RANGE = 10;
constexpr double STAY_SECONDS_MIN = 50.0;

constexpr const char* DEPTH_TIMER = "updateZorder";
constexpr float DEPTH_INTERVAL = 0.1f;
constexpr float DEPTH_FIRST_DELAY = 0.4f;
// A walker at this height stands at scale 1; higher up it shrinks, lower it grows.
constexpr int DEPTH_BASE_Y = 150;
constexpr float DEPTH_SCALE_STEP = 1.0f / 750.0f;

constexpr uint32_t QUEUE_DELAY_RANGE = 30;
constexpr uint32_t QUEUE_DEPTH_RANGE = 30;
constexpr float QUEUE_BASE_Y = 5;
constexpr int QUEUE_BASE_Z = 145;

constexpr uint32_t WINK_TENTHS_RANGE_A = 30;
constexpr uint32_t WINK_TENTHS_RANGE_B = 20;

// One fresh draw reduced to 0 ... range - 1.
uint32_t randomBelow(uint32_t range) {
    // The remainder is taken unsigned, so it cannot be negative. The range must not be 0, which
    // would divide by zero.
    return engine::Random::next32() % range;
}

bool drawIsOdd() {
    return engine::Random::next32() % 2 == 1;
}

// Registers the armature data before creating from it, so callers need no loading step of their
// own. The anchor in the middle of the bottom edge makes a guest's position the point it stands
// on, and lets updateZorder scale it without lifting it off the ground.
engine::Armature* createGuest(const char* movement) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(GUEST_EXPORT);
    engine::Armature* guest = engine::Armature::create(GUEST_ARMATURE);
    guest->getAnimation()->play(movement);
    guest->setAnchorPoint(engine::Vec2(0.5f, 0));
    return guest;
}

// Picks a side by one draw. With a window 640 wide the result is -100 or 740, the right side cut
// to a whole number.
float offScreenX(float windowWidth) {
    return drawIsOdd() ? -OFF_SCREEN_MARGIN
                       : static_cast<float>(static_cast<int>(windowWidth + OFF_SCREEN_MARGIN));
}

}  // namespace

// Draws again until x falls outside the middle band, which leaves 20 to 270 and 370 to 619. A draw
// of 250 gives 270 and is kept; 251 gives 271 and is rejected. Only 99 of the 600 values are
// rejected, so repeats are rare, but a band covering the whole range would never let the loop end.
int MainScene::drawSideX() {
    int x = 0;
    do {
        x = static_cast<int>(randomBelow(SIDE_X_RANGE) + SIDE_X_MIN);
    } while (x >= MIDDLE_BAND_LOW && x <= MIDDLE_BAND_HIGH);
    return x;
}

void MainScene::addSquareAnimation() {
    const float width = engine::Director::getInstance()->getWinSize().width;
    engine::Armature* walker = createGuest(WALK_MOVEMENT);
    walker->setPosition(offScreenX(width), WALKER_START_Y);

    GameManager* manager = GameManager::getInstance();
    // The tag uses the counter before it moves on, so afterwards the counter is one past the
    // newest serial. updateZorder takes its upper bound from that.
    const int tag = TAG_WALKER_BASE + manager->squareGuestCounter;
    manager->squareGuestCounter += 1;
    square->addChild(walker, Z_WALKER, tag);

    const int x = drawSideX();
    const auto y = static_cast<float>(randomBelow(TARGET_Y_RANGE) + TARGET_Y_MIN);
    const auto walk = static_cast<float>((randomBelow(WALK_TENTHS_RANGE) + ENTRY_WALK_TENTHS_MIN) / 10);
    walker->runAction(
        engine::Sequence::create(engine::MoveTo::create(walk, engine::Vec2(static_cast<float>(x), y)),
                                 engine::CallFunc::create([] {})));

    // The timer key is the same for each walker, as one pass of updateZorder handles the whole
    // square.
    schedule([this](float dt) { updateZorder(dt); }, DEPTH_TIMER, DEPTH_INTERVAL, REPEAT_FOREVER,
             DEPTH_FIRST_DELAY);
    // Started beside the entry walk, not after it, so the stay counts from now. Its minimum of 50
    // seconds is far above the longest entry of 7.9, which keeps the two moves from pulling at the
    // walker together.
    moveOutAnimation(walker);
}

// Waits, walks off at a freshly drawn side and removes the walker from the square. Once it is no
// longer a child, updateZorder stops visiting it.
void MainScene::moveOutAnimation(engine::Node* walker) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    const auto exitY = static_cast<float>(randomBelow(EXIT_Y_RANGE));
    const float exitX = drawIsOdd() ? -OFF_SCREEN_MARGIN : width + OFF_SCREEN_MARGIN;
    const auto stay = static_cast<float>(randomBelow(STAY_SECONDS_RANGE) + STAY_SECONDS_MIN);
    const auto exitWalk = static_cast<float>((randomBelow(WALK_TENTHS_RANGE) + EXIT_WALK_TENTHS_MIN) / 10);
    walker->runAction(engine::Sequence::create(engine::DelayTime::create(stay),
                                               engine::MoveTo::create(exitWalk, engine::Vec2(exitX, exitY)),
                                               engine::RemoveSelf::create(true)));
}

void MainScene::updateZorder(float) {
    // Only the walkers still on the square are visited: looking up every serial
    // issued since launch would cost more with every walker ever made.
    const int firstTag = TAG_WALKER_BASE + 1;
    // Exclusive bound: the counter holds the serial the next walker will get, which no child
    // carries yet.
    const int endTag = TAG_WALKER_BASE + GameManager::getInstance()->squareGuestCounter;
    // A member is reused as the work list because clearing a vector keeps its capacity, which
    // spares an allocation on most of these passes, ten a second.
    std::vector<engine::Node*>& walkers = depthOrder_;
    walkers.clear();
    for (engine::Node* child : square->getChildren()) {
        if (child->getTag() >= firstTag && child->getTag() < endTag) {
            walkers.push_back(child);
        }
    }
    // Serial order, as walkers whose depth ties keep the order they are set in.
    std::sort(walkers.begin(), walkers.end(),
              [](const engine::Node* a, const engine::Node* b) { return a->getTag() < b->getTag(); });
    for (engine::Node* walker : walkers) {
        const int y = static_cast<int>(walker->getPositionY());
        // The lower a walker stands, the higher its z, so nearer figures cover those behind: one
        // at y 10 lies 100 above one at y 110.
        const int z = Z_SQUARE_BUTTON - y;
        walker->setLocalZOrder(z);
        if (z < 0) {
            engine::logDebug("updateZ:%d", z);
        }
        // At y 0 the scale is 150 / 750 + 1 = 1.2, at y 75 it is 1.1, and at y 175 it is about
        // 0.97.
        walker->setScale(static_cast<float>(DEPTH_BASE_Y - y) * DEPTH_SCALE_STEP + 1.0f);
    }
}

// Adds one queue figure after 0 to 0.29 seconds, so figures requested together do not all appear
// at once. The line is looked up when the delay ends, not when the call is made, and a missing
// line is logged before any figure is created.
void MainScene::addLineChara(int n) {
    const auto delay = static_cast<float>(randomBelow(QUEUE_DELAY_RANGE)) / 100;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, n] {
                                           const std::string name = indexedName("imgClass%02d", n);
                                           engine::Node* line = scrollView->getChildByName(name);
                                           if (line == nullptr) {
                                               engine::logError("MainScene: no class line %s", name.c_str());
                                               return;
                                           }
                                           const int x = drawSideX();
                                           const auto d = static_cast<int>(randomBelow(QUEUE_DEPTH_RANGE));
                                           engine::Armature* figure = createGuest(QUEUE_MOVEMENT);
                                           figure->setPosition(static_cast<float>(x),
                                                               static_cast<float>(d) + QUEUE_BASE_Y);
                                           // The same d raises the figure and lowers its z, so
                                           // higher figures stand behind: d 0 gives y 5 and z 145,
                                           // d 29 gives y 34 and z 116.
                                           line->addChild(figure, QUEUE_BASE_Z - d);
                                       })));
}

// Queues its own next call, so one call keeps the winks going and a second would start another
// chain beside it. If the stage character is absent or not an armature, the wink is skipped but
// the chain goes on.
void MainScene::winkAnimation() {
    if (auto* chara = dynamic_cast<engine::Armature*>(stageChara01)) {
        chara->getAnimation()->play("wink");
    }
    // Adding two draws gives 0 to 48 tenths, a wait of up to 4.8 seconds, with middling waits
    // likelier than very short or long ones.
    const uint32_t first = randomBelow(WINK_TENTHS_RANGE_A);
    const uint32_t second = randomBelow(WINK_TENTHS_RANGE_B);
    const auto wait = static_cast<float>(first + second) / 10;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::CallFunc::create([this] { winkAnimation(); })}));
}
