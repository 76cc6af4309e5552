/*
 * Starts a Java VM inside the test process and drives the Java host classes through it. The first
 * env() call creates the VM, hands it to JniHelper and then binds the native callbacks; later
 * calls return the same environment. The other helpers call env() first, so a test may begin with
 * whichever it needs.
 */
#include "JavaVm.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/HostCallbacks.h"
#include "engine/jni/JniHelper.h"

namespace jnitest {

namespace {
constexpr const char* RECORD_CLASS = "org/tapstage/host/HostRecord";

JNIEnv* startVm() {
    // The VM options point into this string, so it must stay alive until JNI_CreateJavaVM returns.
    std::string classPath = std::string("-Djava.class.path=") + TAPSTAGE_HOST_JAR;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        // Misuse of JNI (a call with an exception pending, a wrong reference) stops the VM.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xss4m"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // With JNI_FALSE an option the VM does not know makes creation fail instead of being dropped
    // silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* created = nullptr;
    // Without a VM there is no environment to return, so the process stops here; a failed binding
    // below is only recorded as a test failure.
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &args) != JNI_OK) {
        ADD_FAILURE() << "cannot start the Java VM";
        std::abort();
    }
    engine::JniHelper::setJavaVM(vm);
    if (!host::registerHostCallbacks(created)) {
        ADD_FAILURE() << "cannot bind the host callbacks";
    }
    return created;
}
}  // namespace

JNIEnv* env() {
    // The static runs startVm() once per process. A JNIEnv belongs to the thread it was made for,
    // so use the result on the thread that called first.
    static JNIEnv* started = startVm();
    return started;
}

std::string hostCalls() {
    env();
    return engine::JniHelper::callStaticStringMethod(RECORD_CLASS, "calls", "()Ljava/lang/String;")
        .value_or("?");
}

void clearHost() {
    env();
    engine::JniHelper::callStaticVoidMethod(RECORD_CLASS, "clear", "()V");
}

void setHostAnswer(const std::string& method, const char* value) {
    JNIEnv* e = env();
    jclass record = e->FindClass(RECORD_CLASS);
    jmethodID set = e->GetStaticMethodID(record, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring name = engine::JniHelper::newString(e, method);
    // A null value stays a null jstring, which Java receives as null and not as an empty string.
    jstring text = value ? engine::JniHelper::newString(e, value) : nullptr;
    e->CallStaticVoidMethod(record, set, name, text);
    EXPECT_FALSE(engine::JniHelper::clearPendingException(e, "setAnswer"));
    // Local references made outside a Java call are not released by a return to Java, so they are
    // deleted by hand.
    if (text) {
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(record);
}

void setHostThrowing(const std::string& method) {
    env();
    engine::JniHelper::callStaticVoidMethod(RECORD_CLASS, "setThrowing", "(Ljava/lang/String;)V", method);
}

void fireHostCallback(const std::string& name) {
    env();
    // ASSERT_TRUE leaves only this helper on failure; the calling test carries on with its next
    // line.
    ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod("org/tapstage/host/HostActivity", "fire",
                                                        "(Ljava/lang/String;)V", name));
}

}  // namespace jnitest
