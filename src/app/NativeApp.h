#pragma once
// The launch hook the host calls once when the native library starts.

#include <jni.h>

class GameApp;

// Creates the one GameApp (a second call keeps the first) and returns it.
GameApp* nativeAppInit();

// The same hook as the host's native method `nativeAppInit` (static, "()V"
// in the host's class; the receiver is the class object).
extern "C" JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_nativeAppInit(JNIEnv* env,
                                                                                    jobject host);
