// Guests visiting the home square: the arrival and go-home countdowns, the
// visit record the record scene's diary reads, the guest on the square and
// its tap. The countdowns are saved every step, so a scene change or a
// restart continues from where they stood.

#include <cstdio>
#include <ctime>
#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "core/VisitDateText.h"
#include "core/VisitRecord.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/InternedName.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "platform/AdManager.h"

namespace {

constexpr const char* ARRIVAL_TIMER = "guestCountDown";
constexpr const char* GO_HOME_TIMER = "guestGoHomeCountDown";
constexpr float STEP_SECONDS = 1.0f;
constexpr float FIRST_STEP_DELAY = 0.1f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float GUEST_X = 500;
constexpr float GUEST_Y = 111;
const std::string WHITE_PICTURE = "layoutdata/white.png";
constexpr const char* GUEST_BUTTON_NAME = "btnHomeGuest";
// A guest that has been sent away fades out under this tag, so that it is no
// longer the present guest: a second tap or send-off in the fade finds none.
constexpr int TAG_LEAVING_GUEST = -1;

bool isGuestClass(int classNumber) {
    return classNumber >= 1 && classNumber <= CLASS_COUNT;
}

// The guest's sprite frame name, kept once (a guest comes every few minutes).
const std::string& guestFrameName(int classNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "stage_chara_%02d.png", classNumber);
    return engine::internedName(name);
}

}  // namespace

void Common::startGuestCountDown() {
    engine::logDebug("Common: next guest in %d s",
                     keyValueStore->getIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, 0));
    schedule([this](float dt) { guestCountDown(dt); }, ARRIVAL_TIMER, STEP_SECONDS, REPEAT_FOREVER,
             FIRST_STEP_DELAY);
}

std::string Common::getDateTimeString() {
    const std::tm local = engine::Clock::localTime(engine::Clock::now());
    return visitDateText(local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void Common::guestCountDown(float) {
    const int left = keyValueStore->getIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, GUEST_ARRIVAL_STEPS);
    if (left >= 1) {
        keyValueStore->setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, left - 1);
        keyValueStore->flush();
        return;
    }
    if (isStoryPlaying()) {
        keyValueStore->setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, GUEST_STORY_DELAY_STEPS);
        keyValueStore->flush();
        return;
    }
    // A guest only comes when its tap can offer a video; until then every step checks again.
    if (!Ads::AdManager::canShowVideo()) {
        return;
    }

    unschedule(ARRIVAL_TIMER);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, GUEST_ARRIVAL_STEPS);
    keyValueStore->setBoolForKey(SavedKeys::GUEST_NOW, true);
    keyValueStore->flush();

    const int released = getReleaseClass();
    int guestClass = 1;
    if (released >= 1) {
        guestClass = static_cast<int>(engine::Random::next32() % static_cast<uint32_t>(released)) + 1;
    } else {
        // Class 1 keeps its members after the tutorial; a save without any is damaged.
        engine::logWarn("Common: no class is released; the visiting guest is of class 1");
    }

    appendVisitRecord(*keyValueStore, guestClass, getDateTimeString());
    keyValueStore->flush();

    if (GameManager::getInstance()->sceneId == SceneId::Home) {
        Sounds::playSE(SE_GUEST_ARRIVAL);
        addGuest(guestClass);
    } else {
        addBatch(SceneId::Home);
    }
    schedule([this](float dt) { guestGoHomeCountDown(dt); }, GO_HOME_TIMER, STEP_SECONDS, REPEAT_FOREVER,
             FIRST_STEP_DELAY);
}

void Common::guestGoHomeCountDown(float) {
    const int left = keyValueStore->getIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, GUEST_STAY_STEPS);
    if (left > 0) {
        keyValueStore->setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, left - 1);
        keyValueStore->flush();
        return;
    }

    unschedule(GO_HOME_TIMER);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, GUEST_STAY_STEPS);
    keyValueStore->setBoolForKey(SavedKeys::GUEST_NOW, false);
    keyValueStore->flush();

    if (GameManager::getInstance()->sceneId == SceneId::Home) {
        hideGuest();
    } else {
        removeHomeGuestBadge();
    }
    startGuestCountDown();
}

void Common::removeHomeGuestBadge() {
    keyValueStore->setBoolForKey(SavedKeys::TAB_BATCH_HOME, false);
    if (homeTabButton != nullptr) {
        homeTabButton->removeAllChildren();
    }
    keyValueStore->flush();
}

void Common::endVisitThatEndedWhileAway() {
    // The offline progress has ended the visit in the saved state; what this
    // scene still shows of it, and its go-home countdown, end now.
    if (GameManager::getInstance()->sceneId == SceneId::Home && square != nullptr &&
        square->getChildByTag(TAG_HOME_GUEST) != nullptr) {
        hideGuest();
        return;
    }
    unschedule(GO_HOME_TIMER);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, GUEST_STAY_STEPS);
    keyValueStore->flush();
    if (GameManager::getInstance()->sceneId != SceneId::Home) {
        removeHomeGuestBadge();
    }
    startGuestCountDown();
}

void Common::addGuest(int classNumber) {
    if (GameManager::getInstance()->sceneId != SceneId::Home || square == nullptr) {
        return;
    }
    if (!isGuestClass(classNumber)) {
        // Its tap would collect the picture of a class that does not exist.
        engine::logWarn("Common: no guest of class %d (a damaged visit record); none is shown", classNumber);
        return;
    }
    // One guest at a time: a restore on top of a guest already shown replaces it,
    // so no second sprite is left behind when the guest goes.
    if (engine::Node* present = square->getChildByTag(TAG_HOME_GUEST)) {
        present->removeFromParentAndCleanup(true);
    }

    engine::Sprite* guest = engine::Sprite::createWithSpriteFrameName(guestFrameName(classNumber));
    guest->setAnchorPoint(engine::Vec2(0.5f, 0));
    guest->setPosition(GUEST_X, GUEST_Y);
    square->addChild(guest, Z_HOME_GUEST, TAG_HOME_GUEST);

    engine::ui::Button* button = engine::ui::Button::create(WHITE_PICTURE, WHITE_PICTURE, WHITE_PICTURE,
                                                            engine::ui::Widget::TextureResType::LOCAL);
    button->setName(GUEST_BUTTON_NAME);
    const engine::Size picture = button->getContentSize();
    const engine::Size size = guest->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        button->setScaleX(size.width / picture.width);
        button->setScaleY(size.height / picture.height);
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(size.width / 2, size.height / 2);
    button->setOpacity(0);
    button->addTouchEventListener([this, classNumber](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            onGuestTap(classNumber);
        }
    });
    guest->addChild(button);

    guest->setOpacity(0);
    guest->runAction(engine::FadeIn::create(FADE_SECONDS));
}

void Common::hideGuest() {
    engine::Node* guest = square != nullptr ? square->getChildByTag(TAG_HOME_GUEST) : nullptr;
    if (guest == nullptr) {
        return;
    }
    guest->setTag(TAG_LEAVING_GUEST);
    for (engine::Node* child : guest->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
            button->setTouchEnabled(false);
        }
    }
    guest->runAction(
        engine::Sequence::create({engine::FadeOut::create(FADE_SECONDS), engine::RemoveSelf::create()}));

    unschedule(GO_HOME_TIMER);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, GUEST_STAY_STEPS);
    keyValueStore->setBoolForKey(SavedKeys::GUEST_NOW, false);
    keyValueStore->flush();
    startGuestCountDown();
}

void Common::onGuestTap(int classNumber) {
    // The count tick has not restored the guests of the time away yet.
    if (keyValueStore->getBoolForKey(SavedKeys::WILL_ENTER_FOREGROUND, false)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        if (square != nullptr) {
            square->removeChildByTag(TAG_ARROW, true);
        }
        createTutorialDialog(5);
    }
    const std::string pictureKey = SavedKeys::classPicture(classNumber);
    if (keyValueStore->getBoolForKey(pictureKey.c_str(), false)) {
        createMovieDialog(0);
    } else {
        keyValueStore->setBoolForKey(pictureKey.c_str(), true);
        keyValueStore->flush();
        createPictureDialog(classNumber);
        addBatch(SceneId::Shop);
    }
    hideGuest();
}
