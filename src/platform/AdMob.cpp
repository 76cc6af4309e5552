/*
 * Forwards each ad request to a static Java method of the host activity class through one JNI
 * helper; no result comes back to the caller.
 */
#include "platform/AdMob.h"

#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

namespace {
// "()V" means no arguments and no return value. Names are looked up at run time, so renaming a
// Java method breaks its call without a compile error.
void callHost(const char* methodName) {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, methodName, "()V");
}
}  // namespace

void AdMob::loadInterstitial() {
    callHost("loadInterstitialAdMob");
}
void AdMob::showInterstitial() {
    callHost("showIntersAdMob");
}
void AdMob::hideInterstitial() {
    callHost("hideIntersAdMob");
}
void AdMob::loadBanner() {
    callHost("loadBannerAdMob");
}
void AdMob::showBanner() {
    callHost("showBannerAdMob");
}
void AdMob::hideBanner() {
    callHost("hideBannerAdMob");
}
void AdMob::loadRectangle() {
    callHost("loadRectangleAdMob");
}
void AdMob::showRectangle() {
    callHost("showRectangleAdMob");
}
void AdMob::hideRectangle() {
    callHost("hideRectangleAdMob");
}
