#include "platform/AdManager.h"

#include "engine/base/Log.h"

namespace Ads {

void AdManager::hideInterstitialAd() {
    engine::logDebug("AdManager: hide interstitial (none is shown)");
}

}  // namespace Ads
