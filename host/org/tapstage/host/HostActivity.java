package org.tapstage.host;

/** Stand-in of the host activity: the static methods the bridges call and the native callbacks. */
public final class HostActivity {
    private HostActivity() {}

    // Native side: bound by the library.
    public static native void nativeAppInit();
    public static native void showInterstitial();
    public static native void hideInterstitial();
    public static native void unityAdsCallBack();
    public static native void postShareNotification();

    /** Calls one native callback by name, as the host does when its event happens. */
    public static void fire(String callback) {
        switch (callback) {
            case "nativeAppInit": nativeAppInit(); break;
            case "showInterstitial": showInterstitial(); break;
            case "hideInterstitial": hideInterstitial(); break;
            case "unityAdsCallBack": unityAdsCallBack(); break;
            case "postShareNotification": postShareNotification(); break;
            default: throw new IllegalArgumentException("no callback " + callback);
        }
    }

    // Ads.
    public static void loadInterstitialAdMob() { HostRecord.record("loadInterstitialAdMob"); }
    public static void showIntersAdMob() { HostRecord.record("showIntersAdMob"); }
    public static void hideIntersAdMob() { HostRecord.record("hideIntersAdMob"); }
    public static void loadBannerAdMob() { HostRecord.record("loadBannerAdMob"); }
    public static void showBannerAdMob() { HostRecord.record("showBannerAdMob"); }
    public static void hideBannerAdMob() { HostRecord.record("hideBannerAdMob"); }
    public static void loadRectangleAdMob() { HostRecord.record("loadRectangleAdMob"); }
    public static void showRectangleAdMob() { HostRecord.record("showRectangleAdMob"); }
    public static void hideRectangleAdMob() { HostRecord.record("hideRectangleAdMob"); }

    // Video source.
    public static boolean canShowVideo() {
        HostRecord.record("canShowVideo");
        return Boolean.parseBoolean(HostRecord.answer("canShowVideo", "false"));
    }
    public static void showVideo() { HostRecord.record("showVideo"); }

    // Share sheet.
    public static void showShareDialogJava(String text, String appKey, String imagePath) {
        HostRecord.record("showShareDialogJava", text, appKey, imagePath);
    }
    public static void deleteShareImage() { HostRecord.record("deleteShareImage"); }

    // Ranking.
    public static void presentRanking() { HostRecord.record("presentRanking"); }
    public static void sendRanking(String rateId, String tapId, long rate, long taps) {
        HostRecord.record("sendRanking", rateId, tapId, rate, taps);
    }
    public static void sendReincarnationRanking(String id, long count) {
        HostRecord.record("sendReincarnationRanking", id, count);
    }

    // Local notifications.
    public static void showLocalNotification(String text, int delaySeconds, int id) {
        HostRecord.record("showLocalNotification", text, delaySeconds, id);
    }
    public static void cancelLocalNotification(int id) { HostRecord.record("cancelLocalNotification", id); }

    // Pages, mail, device.
    public static void showOpenUrl(String url) { HostRecord.record("showOpenUrl", url); }
    public static void showOpenMail(String address, String subject) {
        HostRecord.record("showOpenMail", address, subject);
    }
    public static String getModelName() {
        HostRecord.record("getModelName");
        return HostRecord.answer("getModelName", "StandInPhone");
    }
    public static int getApiLevel() {
        HostRecord.record("getApiLevel");
        return Integer.parseInt(HostRecord.answer("getApiLevel", "33"));
    }
    public static int getAdBannerWidthPhysicalPixels() {
        HostRecord.record("getAdBannerWidthPhysicalPixels");
        return Integer.parseInt(HostRecord.answer("getAdBannerWidthPhysicalPixels", "1080"));
    }
    public static int getAdBannerHeightPhysicalPixels() {
        HostRecord.record("getAdBannerHeightPhysicalPixels");
        return Integer.parseInt(HostRecord.answer("getAdBannerHeightPhysicalPixels", "168"));
    }
}
