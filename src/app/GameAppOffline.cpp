// What the game does while it is away: the guest visits planned (and their
// notices) when the app leaves the screen, and the progress granted when it
// comes back: flower guests, a tenth of the production, the visiting guest's
// countdowns and a diary record for each planned visit that happened.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/GameApp.h"
#include "app/VisitNoticeSender.h"
#include "core/CountArithmetic.h"
#include "core/GameTypes.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/VisitRecord.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr int PLANNED_VISITS = 5;
constexpr int VISIT_GAP_SECONDS = 28800;
constexpr uint32_t VISIT_GAP_JITTER = 600;
constexpr int FIRST_NOTICE_HOUR = 8;
constexpr int LAST_NOTICE_HOUR = 21;
// The host may hold a notice of an older version under this id.
constexpr int LEGACY_NOTICE_ID = 555;

constexpr int64_t PRODUCTION_CAP_SECONDS = 36000;
// Single precision on purpose: the offline amounts players know come from it.
constexpr float OFFLINE_PRODUCTION_FACTOR = 0.1f;
constexpr float SECONDS_PER_FLOWER_GUEST = 5.0f;
// A planned visit's guest stays this long after its time.
constexpr int VISIT_STAY_SECONDS = 60;
constexpr int GUEST_NEXT_ARRIVAL_SECONDS = 100;

// Set when the time away since "background_time" has been granted, so that a
// launch after the app ended in the foreground does not grant it twice.
constexpr const char* OFFLINE_GRANTED_KEY = "offline_progress_granted";

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

void grantFlowerGuests(engine::UserDefault& store, int64_t away) {
    const int waiting = store.getIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT, 0);
    if (waiting > MAX_FLOWER_GUESTS - 1) {
        return;
    }
    const float arrived = static_cast<float>(away) / SECONDS_PER_FLOWER_GUEST;
    const int64_t added = arrived >= MAX_FLOWER_GUESTS ? MAX_FLOWER_GUESTS : static_cast<int64_t>(arrived);
    store.setIntegerForKey(SavedKeys::FLOWER_GUEST_COUNT,
                           static_cast<int>(std::min<int64_t>(waiting + added, MAX_FLOWER_GUESTS)));
}

// The production rate while away: the saved rate without the running boost
// item (which does not count down while away). The wheel's factor stays in.
double offlineRate(engine::UserDefault& store) {
    double rate = readCountDouble(store, SavedKeys::FECUNDITY);
    const int boostKey = store.getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
    if (boostKey != NO_BOOST_KEY) {
        const double magnitude =
            settingNumber({"item", "boost", boostKey, "effect_mag"}, 0, MAX_SETTING_FACTOR);
        if (magnitude > 0 && std::isfinite(magnitude)) {
            rate *= static_cast<float>(1.0 / magnitude);
        } else {
            engine::logWarn("GameApp: boost %d has effect_mag %g; the saved rate is used as it is", boostKey,
                            magnitude);
        }
    }
    if (!(rate >= 0)) {
        engine::logWarn("GameApp: saved production rate %g is negative; nothing is produced while away",
                        rate);
        return 0;
    }
    return rate;
}

void grantProduction(engine::UserDefault& store, int64_t productionSeconds) {
    const double gain =
        static_cast<double>(productionSeconds) * (offlineRate(store) * OFFLINE_PRODUCTION_FACTOR);

    const double total = addCounts(static_cast<double>(readCountInt64(store, SavedKeys::TOTAL_COUNT)), gain);
    store.setStringForKey(SavedKeys::TOTAL_COUNT, sixDecimalText(total));

    const double base =
        static_cast<double>(std::max<int64_t>(readCountInt64(store, SavedKeys::CURRENT_COUNT), 0));
    const double count = addCounts(base, gain);
    store.setStringForKey(SavedKeys::CURRENT_COUNT, sixDecimalText(count > 0 ? count : base));
    store.flush();
}

// The guest who was on the stage, or due, when the app went away.
void advanceVisitingGuest(engine::UserDefault& store, int64_t awaySeconds) {
    const bool visiting = store.getBoolForKey(SavedKeys::GUEST_NOW, true);
    const int goHome = store.getIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, 0);
    const int schedule = store.getIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, 0);
    if (visiting && goHome <= awaySeconds) {
        store.setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, GUEST_NEXT_ARRIVAL_SECONDS);
        store.setBoolForKey(SavedKeys::GUEST_NOW, false);
        store.setBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, true);
    } else if (visiting) {
        store.setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, clampToInt(goHome - awaySeconds));
    } else {
        // Below zero the next guest is due at once.
        store.setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, clampToInt(schedule - awaySeconds));
    }
    store.flush();
}

void recordVisit(GameApp& app, engine::UserDefault& store, int64_t backgroundTime, int visitSeconds) {
    int released = app.getReleaseClass();
    if (released < 1) {
        engine::logWarn("GameApp: no class released; the visit is recorded as class 1");
        released = 1;
    }
    const int classNumber = static_cast<int>(engine::Random::next32() % static_cast<uint32_t>(released)) + 1;
    appendVisitRecord(store, classNumber, app.getDateFormatString(backgroundTime + visitSeconds));
}

// Only the last planned visit whose stay covers the return is still here; a
// visit whose stay ended within the production window came and went.
void recordVisitsWhileAway(GameApp& app, engine::UserDefault& store, int64_t backgroundTime, int64_t away,
                           int64_t productionSeconds) {
    for (int n = PLANNED_VISITS; n >= 1; --n) {
        const int visit = store.getIntegerForKey(SavedKeys::guestNoticeTime(n).c_str(), 0);
        if (visit < 1) {
            continue;
        }
        const float stayEnd = static_cast<float>(visit) + VISIT_STAY_SECONDS;
        if (visit <= away && static_cast<float>(away) <= stayEnd) {
            recordVisit(app, store, backgroundTime, visit);
            store.setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, VISIT_STAY_SECONDS);
            store.setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, GUEST_NEXT_ARRIVAL_SECONDS);
            if (store.getBoolForKey(SavedKeys::GUEST_NOW, false)) {
                store.setBoolForKey(SavedKeys::WILL_ENTER_HIDE_GUEST, true);
            } else {
                store.setBoolForKey(SavedKeys::GUEST_NOW, true);
            }
            store.flush();
            engine::logDebug("GameApp: planned visit %d (%d s) is still here", n, visit);
            return;
        }
        if (stayEnd <= static_cast<float>(productionSeconds)) {
            recordVisit(app, store, backgroundTime, visit);
            store.flush();
            engine::logDebug("GameApp: planned visit %d (%d s) came and went", n, visit);
        }
    }
}

}  // namespace

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setInteger64ForKey(SavedKeys::BACKGROUND_TIME, engine::Clock::now());
    store->setBoolForKey(OFFLINE_GRANTED_KEY, false);
    store->flush();

    const bool noticeOn = store->getBoolForKey(SavedKeys::NOTICE_ON, true);
    std::string noticeText;
    if (noticeOn) {
        noticeText = settingString("notice", "notice_text");
    }
    // The visit times are kept whether or not a notice goes out for them:
    // the return grants the visits from them.
    int sum = 0;
    for (int i = 1; i <= PLANNED_VISITS; ++i) {
        sum += static_cast<int>(engine::Random::next32() % VISIT_GAP_JITTER) + VISIT_GAP_SECONDS;
        const int hour = getDateHour(sum);
        if (noticeOn && hour >= FIRST_NOTICE_HOUR && hour <= LAST_NOTICE_HOUR) {
            VisitNoticeSender::current().show(noticeText, sum, i);
        }
        store->setIntegerForKey(SavedKeys::guestNoticeTime(i).c_str(), sum);
        store->flush();
    }
    // Away from the screen a moment's wait does not show: whatever a flush
    // could not write is written now, and the log is folded into the file.
    store->settle();
}

void GameApp::localNotificationCancel() {
    VisitNoticeSender& sender = VisitNoticeSender::current();
    for (int id = 1; id <= PLANNED_VISITS; ++id) {
        sender.cancel(id);
    }
    sender.cancel(LEGACY_NOTICE_ID);
}

void GameApp::setRaidData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int64_t backgroundTime = store->getInteger64ForKey(SavedKeys::BACKGROUND_TIME, 0);
    if (backgroundTime <= 0) {
        engine::logDebug("GameApp: the app has never gone to the background; no time away to grant");
        return;
    }
    if (store->getBoolForKey(OFFLINE_GRANTED_KEY, false)) {
        engine::logDebug("GameApp: the time away since %lld was already granted",
                         static_cast<long long>(backgroundTime));
        return;
    }
    const int64_t away = engine::Clock::now() - backgroundTime;
    store->setBoolForKey(OFFLINE_GRANTED_KEY, true);
    if (away < 0) {
        // A clock set back: a negative absence would take count, flower
        // guests and guest time away. Nothing is granted, nothing taken.
        engine::logWarn("GameApp: the clock is %lld s before the last backgrounding; no time away is counted",
                        static_cast<long long>(-away));
        store->flush();
        return;
    }
    const int64_t productionSeconds = std::min(away, PRODUCTION_CAP_SECONDS);

    grantFlowerGuests(*store, away);
    grantProduction(*store, productionSeconds);
    advanceVisitingGuest(*store, productionSeconds);
    recordVisitsWhileAway(*this, *store, backgroundTime, away, productionSeconds);
    store->flush();
}
