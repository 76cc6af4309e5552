#pragma once
// The host's own reward-video source.

class MyUnityAds {
public:
    // True only when the host answers true; a host without the method has no video.
    static bool canShowVideo();
    // The end of the video comes back through the host's `unityAdsCallBack`.
    static void showVideo();

private:
    MyUnityAds() = delete;
};
