#pragma once
// What the host calls in the library: the native methods of the host
// activity. They must be called on the engine's main thread.

#include <jni.h>

namespace host {

void onShowInterstitial();       // posts "interstitial_show"
void onHideInterstitial();       // posts "interstitial_hide"
void onUnityAdsCallBack();       // a host video ended: Common::movieAdsCallBack
void onPostShareNotification();  // the share sheet closed: posts "share_callback"

// Binds the native methods of the host activity class (nativeAppInit and the
// four callbacks above) to this library. Called from JNI_OnLoad on a device;
// a process that creates its own VM calls it once the VM is up. False (logged)
// when the class or a method is missing.
bool registerHostCallbacks(JNIEnv* env);

}  // namespace host
