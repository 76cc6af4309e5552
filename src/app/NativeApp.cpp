#include "app/NativeApp.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"

GameApp* nativeAppInit() {
    // The application registers itself as the engine's one instance; a second
    // call finds it there (the harness ends an app before starting the next).
    if (auto* existing = dynamic_cast<GameApp*>(engine::Application::getInstance())) {
        return existing;
    }
    engine::logDebug("nativeAppInit: creating the application");
    return new GameApp();
}

extern "C" JNIEXPORT void JNICALL Java_org_tapstage_host_HostActivity_nativeAppInit(JNIEnv*, jobject) {
    engine::logDebug("main: nativeAppInit");
    nativeAppInit();
}
