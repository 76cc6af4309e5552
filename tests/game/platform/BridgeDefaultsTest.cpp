// Without a Java VM (the desktop game, headless runs) every host method is
// missing: each bridge does nothing and gives its default.

#include <gtest/gtest.h>

#include "engine/jni/JniHelper.h"
#include "platform/AdManager.h"
#include "platform/AdMob.h"
#include "platform/AppShare.h"
#include "platform/LocalNotification.h"
#include "platform/MyUnityAds.h"
#include "platform/Native.h"
#include "platform/Plexon.h"

namespace {

// Pins the value each getter gives when no host answers. They are not all empty or zero: the model
// name falls back to a text of its own.
TEST(BridgeDefaultsTest, EveryResultIsItsMissingDefault) {
    // The precondition for everything below: with a VM present, the values could come from a host.
    ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(engine::JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(MyUnityAds::canShowVideo());
    EXPECT_EQ(Native::getModelName(), "Android");
    EXPECT_EQ(Native::getApiLevel(), 0);
    EXPECT_EQ(Native::getAdBannerWidthPhysicalPixels(), 0);
    EXPECT_EQ(Native::getAdBannerHeightPhysicalPixels(), 0);
    EXPECT_EQ(Plexon::getVersionNo(), "");
    EXPECT_EQ(Plexon::getUniqueId(), "");
}

// The first call reports that no method was reached. The others return nothing to check, so for
// them the test is that they come back without a crash.
TEST(BridgeDefaultsTest, CallsWithoutAHostDoNothing) {
    EXPECT_FALSE(engine::JniHelper::callStaticVoidMethod("org/tapstage/host/HostActivity", "showOpenUrl",
                                                         "(Ljava/lang/String;)V", "https://example.org"));
    AdMob::hideInterstitial();
    Ads::AdManager::hideInterstitialAd();
    Ads::AdManager::showBanner();
    Ads::AdManager::loadBanner(1);
    MyUnityAds::showVideo();
    ext::AppShare::showShareDialog("text", 1, "/tmp/shot.png");
    ext::AppShare::deleteShareImage();
    LocalNotification::show("text", 60, 1);
    LocalNotification::cancel(555);
    Native::show("https://example.org");
    Native::showMail("a@example.org", "subject", "", "");
}

// Kinds 0 to 2 have a key; a kind on either side of that range gives an empty text and not a null
// pointer, which EXPECT_STREQ would tell apart.
TEST(BridgeDefaultsTest, ShareKindsMapToTheirAppKeys) {
    EXPECT_STREQ(ext::AppShare::appKeyForKind(0), "twitter.android");
    EXPECT_STREQ(ext::AppShare::appKeyForKind(1), "facebook.katana");
    EXPECT_STREQ(ext::AppShare::appKeyForKind(2), "line.android");
    EXPECT_STREQ(ext::AppShare::appKeyForKind(3), "");
    EXPECT_STREQ(ext::AppShare::appKeyForKind(-1), "");
}

}  // namespace
