#pragma once
// The ad facade the scenes talk to. No scene of this game shows banner or
// full-screen ads, so hiding a full-screen ad only leaves a trace in the log.

namespace Ads {

class AdManager {
public:
    static void hideInterstitialAd();

private:
    AdManager() = delete;
};

}  // namespace Ads
