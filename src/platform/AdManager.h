#pragma once
// The ad facade the scenes talk to. Reward videos come from the host's own
// video source first, then from the movie-reward kit; either way the end of a
// video comes back as the notification "movie_show".

namespace Ads {

class AdManager {
public:
    // True when either source has a video to play now.
    static bool canShowVideo();
    // Plays a video from the first source that has one; nothing when neither has.
    static void showVideo();

    static void hideInterstitialAd();
    static void loadInterstitialAd();
    static void showInterstitialAd(int unused);

    static void loadBanner();
    // Positioned banners are not offered by the host: does nothing.
    static void loadBanner(int position);
    static void showBanner();
    static void hideBanner();

private:
    AdManager() = delete;
};

}  // namespace Ads
