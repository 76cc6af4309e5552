/*
 * Asks the host activity about its video and starts it; showVideo does not check canShowVideo
 * first.
 */
#include "platform/MyUnityAds.h"

#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

bool MyUnityAds::canShowVideo() {
    return engine::JniHelper::callStaticBooleanMethod(host::ACTIVITY_CLASS, "canShowVideo", "()Z")
        .value_or(false);
}

void MyUnityAds::showVideo() {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "showVideo", "()V");
}
