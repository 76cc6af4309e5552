// The flower guests that gather while the game is played: one more every
// five seconds in every play scene, up to twenty. Only the flower scene shows
// them, one per slot in two rows of ten; a swipe upwards collects one.

#include <cstdio>

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* SPAWN_TIMER = "addGuestFlower";
constexpr const char* GUEST_FRAME = "guests_syera.png";
constexpr const char* WHITE_PICTURE = "layoutdata/white.png";
constexpr const char* GUEST_BUTTON_NAME = "btnFlowerGuest";
constexpr int SLOTS_PER_ROW = 10;
constexpr float FIRST_SLOT_X = 70;
// Slots sit 56 apart, so the ten of a row run from x 70 to x 574.
constexpr float SLOT_PITCH_X = 56;
constexpr float FIRST_ROW_Y = 500;
constexpr float ROW_PITCH_Y = 90;
// The touch target reaches beyond the small figure.
constexpr float BUTTON_EXTRA_WIDTH = 20;
constexpr float BUTTON_EXTRA_HEIGHT = 40;
// Where a collected guest flies: into the flower.
constexpr float FLIGHT_X = 320;
constexpr float FLIGHT_Y = 780;
constexpr float FLIGHT_SECONDS = 0.5f;
// The fade outlasts the 0.5 s flight, so a guest reaches the flower still partly visible and goes
// out there during the last 0.3 s.
constexpr float VANISH_SECONDS = 0.8f;

bool isSlot(int slot) {
    return slot >= 0 && slot < MAX_FLOWER_GUESTS;
}

// Slots fill the upper row from left to right, then the lower one. Slot 13 gives column 13 % 10 =
// 3 and row 13 / 10 = 1, so x = 70 + 56 * 3 = 238 and y = 500 - 90 * 1 = 410.
engine::Vec2 slotPosition(int slot) {
    return {FIRST_SLOT_X + SLOT_PITCH_X * static_cast<float>(slot % SLOTS_PER_ROW),
            FIRST_ROW_Y - ROW_PITCH_Y * static_cast<float>(slot / SLOTS_PER_ROW)};
}

}  // namespace

// The saved count is raised whatever scene is open, and a sprite follows only where the flower
// layout is on show. Elsewhere the guest exists as a number until placeWaitingFlowerGuests gives
// it a slot.
void Common::addGuestFlower(float) {
    const int waiting = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, 0);
    keyValueStore->setIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, addClampedInt(waiting, 1));
    keyValueStore->flush();

    if (getChildByTag(TAG_FLOWER_LAYOUT) != nullptr && flowerLayout != nullptr &&
        GameManager::getInstance()->sceneId == SceneId::Flower) {
        int slot = 0;
        // A slot is taken as long as a child carries its number as tag. That includes a collected
        // guest still fading out, so a new one never lands on top of it.
        while (isSlot(slot) && flowerLayout->getChildByTag(slot) != nullptr) {
            ++slot;
        }
        // With every slot taken the guest waits in the count until one is free.
        if (isSlot(slot)) {
            createFlowerGuest(slot);
        }
    }

    // `waiting` is the count before this guest was added. With a limit of 20, a value of 19 means
    // the count has just become 20, so the timer stops; a collected guest starts it again.
    if (waiting > MAX_FLOWER_GUESTS - 2) {
        unschedule(SPAWN_TIMER);
    }
}

// Builds the sprite and its touch button for a slot the caller has found free; a taken slot is not
// checked here. The waiting count is left alone, as the callers keep it.
engine::Node* Common::createFlowerGuest(int slot) {
    if (flowerLayout == nullptr || !isSlot(slot)) {
        engine::logWarn("Common: no flower guest for slot %d", slot);
        return nullptr;
    }
    // A guest placed in a slot starts uncollected, with no swipe running on it.
    keyValueStore->setBoolForKey(SavedKeys::flowerGuestTap(slot).c_str(), false);
    keyValueStore->setFloatForKey(SavedKeys::flowerGuestPos(slot).c_str(), 0);
    keyValueStore->flush();

    engine::Sprite* guest = engine::Sprite::createWithSpriteFrameName(GUEST_FRAME);
    guest->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    guest->setPosition(slotPosition(slot));

    engine::ui::Button* button = engine::ui::Button::create(WHITE_PICTURE, WHITE_PICTURE, WHITE_PICTURE,
                                                            engine::ui::Widget::TextureResType::LOCAL);
    button->setName(GUEST_BUTTON_NAME);
    const engine::Size picture = button->getContentSize();
    const engine::Size size = guest->getContentSize();
    // The white picture is stretched over the figure plus its margin; an empty picture would mean
    // a division by zero. A figure 60 wide with a picture 10 wide gives (60 + 20) / 10 = 8.
    if (picture.width > 0 && picture.height > 0) {
        button->setScaleX((size.width + BUTTON_EXTRA_WIDTH) / picture.width);
        button->setScaleY((size.height + BUTTON_EXTRA_HEIGHT) / picture.height);
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(size.width / 2, size.height / 2);
    // Invisible, yet still touchable: opacity 0 does not turn off touch handling as
    // setVisible(false) would.
    button->setOpacity(0);
    button->addTouchEventListener(
        [this, slot, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            switch (type) {
                case engine::ui::Widget::TouchEventType::BEGAN:
                    // A touch that was cut off left its start behind; a new touch starts afresh.
                    onFlowerGuestSwipeEnded(slot);
                    break;
                case engine::ui::Widget::TouchEventType::MOVED:
                    onFlowerGuestSwipeMoved(slot, button);
                    break;
                case engine::ui::Widget::TouchEventType::ENDED:
                case engine::ui::Widget::TouchEventType::CANCELED:
                    onFlowerGuestSwipeEnded(slot);
                    break;
            }
        });
    guest->addChild(button);

    // The slot number becomes the tag, which is how the searches for free slots recognise a taken
    // one.
    flowerLayout->addChild(guest, Z_FLOWER_GUEST, slot);
    return guest;
}

// Brings the sprites in line with the saved count. With 5 waiting and uncollected guests in slots
// 0 and 3, 3 remain to be placed and go to slots 1, 2 and 4.
void Common::placeWaitingFlowerGuests() {
    if (flowerLayout == nullptr) {
        return;
    }
    int waiting = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, 0);
    // Count the guests already standing, so that guests left in scattered slots
    // are not joined by more than wait: every sprite must stand for a guest.
    for (int slot = 0; slot < MAX_FLOWER_GUESTS; ++slot) {
        // A collected guest that is still flying has already been taken off the count, so
        // subtracting it here would leave one waiting guest without a sprite.
        if (flowerLayout->getChildByTag(slot) != nullptr &&
            !keyValueStore->getBoolForKey(SavedKeys::flowerGuestTap(slot).c_str(), false)) {
            --waiting;
        }
    }
    // `waiting` may be negative here when more guests stand than are counted; then nothing is
    // placed and nothing removed. A count beyond the free slots simply stays saved.
    for (int slot = 0; slot < MAX_FLOWER_GUESTS && waiting > 0; ++slot) {
        if (flowerLayout->getChildByTag(slot) == nullptr) {
            createFlowerGuest(slot);
            --waiting;
        }
    }
}

// Runs for every move of the touch. The first one only stores its height as the start, and later
// ones are measured against it, so a swipe needs at least two moves to collect.
void Common::onFlowerGuestSwipeMoved(int slot, engine::ui::Widget* button) {
    const std::string startKey = SavedKeys::flowerGuestPos(slot);
    const float y = button->getTouchMovePosition().y;
    const float start = keyValueStore->getFloatForKey(startKey.c_str(), 0);
    // 0 stands for "no start yet", the value that createFlowerGuest and onFlowerGuestSwipeEnded
    // write.
    if (start == 0) {
        keyValueStore->setFloatForKey(startKey.c_str(), y);
        keyValueStore->flush();
        return;
    }
    const std::string collectedKey = SavedKeys::flowerGuestTap(slot);
    // Moves keep coming while the guest flies off, and the saved flag keeps them from collecting
    // it again. Height grows upwards, so a downward swipe never reaches the distance.
    if (keyValueStore->getBoolForKey(collectedKey.c_str(), false) ||
        y < start + FLOWER_GUEST_SWIPE_DISTANCE) {
        return;
    }

    const int waiting = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, 0);
    keyValueStore->setBoolForKey(collectedKey.c_str(), true);
    if (engine::Node* guest = button->getParent()) {
        // Flight and fade run together, and the removal waits for the fade. The slot therefore
        // stays taken for 0.8 s after the collection.
        guest->runAction(
            engine::Spawn::create({engine::MoveTo::create(FLIGHT_SECONDS, engine::Vec2(FLIGHT_X, FLIGHT_Y)),
                                   engine::Sequence::create({engine::FadeOut::create(VANISH_SECONDS),
                                                             engine::RemoveSelf::create()})}));
    }
    if (waiting < 1) {
        engine::logWarn("Common: a flower guest was collected with %d waiting; the count stays at 0",
                        waiting);
    }
    // The experience below is granted even when the count was already 0.
    keyValueStore->setIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, waiting > 0 ? waiting - 1 : 0);
    keyValueStore->setIntegerForKey(
        SavedKeys::FLOWER_EXP, addClampedInt(keyValueStore->getIntegerForKey(SavedKeys::FLOWER_EXP, 0), 1));
    keyValueStore->flush();
    // Must follow the write of FLOWER_EXP, because the gauge reads the saved value. It may start a
    // level-up, which sets the experience back to 0.
    updateFlowerGauge();
    // The timer is missing after the guests reached their limit. A running one is left alone,
    // since scheduling it again could disturb its current wait; a restarted one waits a full
    // interval before its first guest.
    if (!isScheduled(SPAWN_TIMER)) {
        schedule([this](float dt) { addGuestFlower(dt); }, SPAWN_TIMER, FLOWER_GUEST_SPAWN_SECONDS,
                 REPEAT_FOREVER, FLOWER_GUEST_SPAWN_SECONDS);
    }
    keyValueStore->flush();
}

// Forgets only the start height. The collected flag stays set, so lifting the finger does not make
// a guest in flight collectable again.
void Common::onFlowerGuestSwipeEnded(int slot) {
    keyValueStore->setFloatForKey(SavedKeys::flowerGuestPos(slot).c_str(), 0);
    keyValueStore->flush();
}
