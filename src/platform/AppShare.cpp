/*
 * Turns share requests into static Java calls on the host activity. The public methods forward to
 * free functions at global scope, and the share kind is translated to an app key before anything
 * crosses to Java.
 */
#include "platform/AppShare.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

namespace ext {

void AppShare::showShareDialog(const std::string& text, int kind, const std::string& imagePath) {
    showShareDialogJni(text, kind, imagePath);
}

void AppShare::deleteShareImage() {
    deleteShareImageJni();
}

const char* AppShare::appKeyForKind(int kind) {
    switch (kind) {
        case KIND_TWITTER:
            return "twitter.android";
        case KIND_FACEBOOK:
            return "facebook.katana";
        case KIND_LINE:
            return "line.android";
        default:
            return "";
    }
}

}  // namespace ext

// Kind 2, for example, reaches Java as "line.android"; the Java parameter order is text, app key,
// image path.
void showShareDialogJni(const std::string& text, int kind, const std::string& imagePath) {
    const std::string appKey = ext::AppShare::appKeyForKind(kind);
    // The empty text from appKeyForKind marks an unknown kind, so a new kind needs its own case
    // there.
    if (appKey.empty()) {
        engine::logWarn("AppShare: unknown share kind %d, nothing shared", kind);
        return;
    }
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "showShareDialogJava",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", text,
                                            appKey, imagePath);
}

void deleteShareImageJni() {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "deleteShareImage", "()V");
}
