#pragma once
// What the host calls in the library: the native methods of the host
// activity. They must be called on the engine's main thread. They sit with
// the app, above the launch hook and the base layer that they call.

#include <jni.h>

#include <string>

namespace host {

void onShowInterstitial();       // posts "interstitial_show"
void onHideInterstitial();       // posts "interstitial_hide"
void onUnityAdsCallBack();       // a host video ended: Common::movieAdsCallBack
void onPostShareNotification();  // the share sheet closed: Common::postShareCallBack

// Runs the callback of that Java native method name ("postShareNotification",
// ...) as the host's call of it would; false for a name the host does not have.
// Scripted play uses it where no host is there to call.
bool fireHostCallback(const std::string& javaName);

// Binds the native methods of the host activity class (nativeAppInit and the
// four callbacks above) to this library, for a process that creates its own
// VM (it calls this once the VM is up). On a device nothing calls it: the VM
// that loads the library finds the exported names below by itself, and
// JNI_OnLoad only keeps the VM. False (logged) when the class or a method is
// missing.
bool registerHostCallbacks(JNIEnv* env);

}  // namespace host
