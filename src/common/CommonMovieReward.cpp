// The movie-reward kit's callbacks: the game pauses while a kit video plays,
// and every close ends, a little later, in the one "movie_show" notification.
// Also the host's static callbacks, which turn its events into notifications.

#include "common/Common.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"

void Common::prepareSuccess(const std::string& appId) {
    engine::logDebug("movie reward prepared: %s", appId.c_str());
}

void Common::startPlaying(const std::string& appId, const std::string& adNetworkKey) {
    engine::logDebug("movie reward playing: %s %s", appId.c_str(), adNetworkKey.c_str());
    engine::Director::getInstance()->pause();
    engine::Director::getInstance()->stopAnimation();
}

void Common::finishedPlaying(const std::string& appId) {
    engine::logDebug("movie reward finished: %s", appId.c_str());
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->startAnimation();
}

void Common::failedPlaying(const std::string& appId) {
    engine::logDebug("movie reward failed: %s", appId.c_str());
    engine::Director::getInstance()->resume();
    engine::Director::getInstance()->startAnimation();
}

void Common::adClose(const std::string& appId) {
    engine::logDebug("movie reward closed: %s", appId.c_str());
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create([] { Common::movieAdsCallBack(); })));
}

void Common::movieAdsCallBack() {
    engine::logDebug("movie callback");
    engine::NotificationCenter::getInstance()->postNotification("movie_show");
}

void Common::postShareCallBack() {
    engine::logDebug("share callback");
    engine::NotificationCenter::getInstance()->postNotification("share_callback");
}
