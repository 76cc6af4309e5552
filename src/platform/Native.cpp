/*
 * Wraps static methods of the host activity that open pages and mail or describe the device.
 * Queries go to Java on each call, and a missing answer becomes a fixed fallback, so callers get a
 * plain value and need no error path.
 */
#include "platform/Native.h"

#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

void Native::show(const std::string& url) {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "showOpenUrl", "(Ljava/lang/String;)V",
                                            url);
}

std::string Native::getModelName() {
    return engine::JniHelper::callStaticStringMethod(host::ACTIVITY_CLASS, "getModelName",
                                                     "()Ljava/lang/String;")
        .value_or("Android");
}

void Native::showMail(const std::string& address, const std::string& subject, const std::string&,
                      const std::string&) {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "showOpenMail",
                                            "(Ljava/lang/String;Ljava/lang/String;)V", address, subject);
}

int Native::getApiLevel() {
    return engine::JniHelper::callStaticIntMethod(host::ACTIVITY_CLASS, "getApiLevel", "()I").value_or(0);
}

// Gives 0 when the host returns no value, so a caller that scales or divides by the width must
// handle 0. The height below behaves alike.
int Native::getAdBannerWidthPhysicalPixels() {
    return engine::JniHelper::callStaticIntMethod(host::ACTIVITY_CLASS, "getAdBannerWidthPhysicalPixels",
                                                  "()I")
        .value_or(0);
}

int Native::getAdBannerHeightPhysicalPixels() {
    return engine::JniHelper::callStaticIntMethod(host::ACTIVITY_CLASS, "getAdBannerHeightPhysicalPixels",
                                                  "()I")
        .value_or(0);
}
