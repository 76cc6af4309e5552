#pragma once
// Banner and full-screen ads shown by the host. Each operation calls one host
// method without arguments; a host without it makes the call do nothing.

class AdMob {
public:
    static void loadInterstitial();
    static void showInterstitial();
    static void hideInterstitial();
    static void loadBanner();
    static void showBanner();
    static void hideBanner();
    static void loadRectangle();
    static void showRectangle();
    static void hideRectangle();

private:
    AdMob() = delete;
};
