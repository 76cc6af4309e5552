/*
 * Passes calls from the Java host on to the engine, as posted notifications or as calls to Common.
 * The exported JNI functions and the lookup by name end in the same handlers, so a scripted call
 * has the same effect as one from the host. Registration is a second way to bind the exported
 * functions, and it also covers nativeAppInit, which is defined with the launch hook.
 */
#include "app/HostCallbacks.h"

#include <utility>

#include "app/NativeApp.h"
#include "common/Common.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

namespace host {

void onShowInterstitial() {
    engine::logDebug("host: show interstitial");
    engine::NotificationCenter::getInstance()->postNotification("interstitial_show");
}

void onHideInterstitial() {
    engine::logDebug("host: hide interstitial");
    engine::NotificationCenter::getInstance()->postNotification("interstitial_hide");
}

void onUnityAdsCallBack() {
    engine::logDebug("host: video finished");
    Common::movieAdsCallBack();
}

void onPostShareNotification() {
    engine::logDebug("host: share sheet closed");
    Common::postShareCallBack();
}

// Compares the whole name, case included, and stops at the first match. "nativeAppInit" gives
// false although it is bound below, because the table does not list it.
bool fireHostCallback(const std::string& javaName) {
    static const std::pair<const char*, void (*)()> callbacks[] = {
        {"showInterstitial", &onShowInterstitial},
        {"hideInterstitial", &onHideInterstitial},
        {"unityAdsCallBack", &onUnityAdsCallBack},
        {"postShareNotification", &onPostShareNotification},
    };
    for (const auto& [name, callback] : callbacks) {
        if (javaName == name) {
            callback();
            return true;
        }
    }
    return false;
}

}  // namespace host

// The native methods of the host activity class, under the names the VM
// looks for when it binds them by itself.
extern "C" {

// The VM derives this symbol from the package, class and method names, so renaming one of them on
// one side only breaks the automatic binding. The second parameter is a jclass because the Java
// method is static.
JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_showInterstitial(JNIEnv*, jclass) {
    host::onShowInterstitial();
}
JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_hideInterstitial(JNIEnv*, jclass) {
    host::onHideInterstitial();
}
JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_unityAdsCallBack(JNIEnv*, jclass) {
    host::onUnityAdsCallBack();
}
JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_postShareNotification(JNIEnv*, jclass) {
    host::onPostShareNotification();
}

}  // extern "C"

namespace host {

bool registerHostCallbacks(JNIEnv* env) {
    if (env == nullptr) {
        return false;
    }
    jclass activity = env->FindClass(ACTIVITY_CLASS);
    if (activity == nullptr) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        engine::logWarn("host: class %s not found, callbacks not bound", ACTIVITY_CLASS);
        return false;
    }
    const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeAppInit"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tapstage_host_HostActivity_nativeAppInit)},
        {const_cast<char*>("showInterstitial"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tapstage_host_HostActivity_showInterstitial)},
        {const_cast<char*>("hideInterstitial"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tapstage_host_HostActivity_hideInterstitial)},
        {const_cast<char*>("unityAdsCallBack"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tapstage_host_HostActivity_unityAdsCallBack)},
        {const_cast<char*>("postShareNotification"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_tapstage_host_HostActivity_postShareNotification)},
    };
    const bool bound =
        env->RegisterNatives(activity, methods, sizeof(methods) / sizeof(methods[0])) == JNI_OK;
    if (!bound) {
        // RegisterNatives throws NoSuchMethodError when the class has no native method of a given
        // name and signature.
        engine::JniHelper::clearPendingException(env, "RegisterNatives");
        engine::logWarn("host: binding the native methods of %s failed", ACTIVITY_CLASS);
    }
    // Reached on success and failure alike; a native caller has no Java frame whose return would
    // free the reference.
    env->DeleteLocalRef(activity);
    return bound;
}

}  // namespace host
