/*
 * Chooses between two reward video sources and passes interstitial and banner calls on to AdMob.
 * Both video methods ask MyUnityAds first and turn to the movie-reward kit only when it has
 * nothing. No state is kept between calls.
 */
#include "platform/AdManager.h"

#include <string>

#include "core/BuildSettings.h"
#include "engine/base/Log.h"
#include "platform/AdMob.h"
#include "platform/AdfurikunStub.h"
#include "platform/MyUnityAds.h"

namespace Ads {

namespace {

// Made once: whether a video is ready is asked at every guest arrival.
const std::string MOVIE_REWARD_APP = MOVIE_REWARD_APP_ID;

}  // namespace

bool AdManager::canShowVideo() {
    if (MyUnityAds::canShowVideo()) {
        return true;
    }
    return Adfurikun::ADFMovieReward::isPrepared(MOVIE_REWARD_APP);
}

// Asks the sources again instead of relying on an earlier canShowVideo, so the one played is the
// one ready now, even if that changed in between.
void AdManager::showVideo() {
    if (MyUnityAds::canShowVideo()) {
        MyUnityAds::showVideo();
    } else if (Adfurikun::ADFMovieReward::isPrepared(MOVIE_REWARD_APP)) {
        Adfurikun::ADFMovieReward::play(MOVIE_REWARD_APP);
    }
}

void AdManager::hideInterstitialAd() {
    AdMob::hideInterstitial();
}

void AdManager::loadInterstitialAd() {
    AdMob::loadInterstitial();
}

// The argument is ignored; each value shows the same interstitial.
void AdManager::showInterstitialAd(int) {
    AdMob::showInterstitial();
}

void AdManager::loadBanner() {
    AdMob::loadBanner();
}

void AdManager::loadBanner(int) {}

void AdManager::showBanner() {
    engine::logDebug("AdManager: show banner");
    AdMob::showBanner();
}

void AdManager::hideBanner() {
    engine::logDebug("AdManager: hide banner");
    AdMob::hideBanner();
}

}  // namespace Ads
