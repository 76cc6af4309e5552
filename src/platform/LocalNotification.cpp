/*
 * Forwards notification requests to the host activity; cancelling works by the id given to show,
 * so callers must keep ids distinct and remember them.
 */
#include "platform/LocalNotification.h"

#include "engine/jni/JniHelper.h"
#include "platform/HostClasses.h"

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "showLocalNotification",
                                            "(Ljava/lang/String;II)V", text, delaySeconds, id);
}

void LocalNotification::cancel(int id) {
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "cancelLocalNotification", "(I)V", id);
}
