#pragma once
// Calls from the engine's main thread into static Java methods of the host.
//
// The VM is attached once: by JNI_OnLoad when the host loads the library, or
// by a process that creates its own VM (setJavaVM). Every call looks its
// method up by class, name and JNI signature first; without a VM, or when the
// class or method is missing, the call does nothing and gives no value, which
// callers treat as "host method missing". Java strings made for arguments,
// the looked-up class and any returned string are released after the call; a
// Java exception thrown by the method is logged and cleared.
//
// Texts cross as real UTF-8 on our side and UTF-16 on the Java side (not the
// JVM's modified UTF-8), so characters outside the BMP and NUL survive.

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment (attaching the thread if needed); null without a VM.
    static JNIEnv* getEnv();

    struct StaticMethod {
        JNIEnv* env = nullptr;
        jclass classId = nullptr;  // a local reference: release with releaseMethod
        jmethodID methodId = nullptr;
    };
    // False (and nothing to release) when there is no VM or the class or method is missing.
    static bool findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                                 const char* signature);
    static void releaseMethod(StaticMethod& method);

    // A new local Java string of UTF-8 text, read as labels read it (engine/base/Utf8.h:
    // a broken sequence becomes U+FFFD); null on failure.
    static jstring newString(JNIEnv* env, const std::string& utf8);
    // UTF-8 text of a Java string; "" for null.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // Logs and clears a pending Java exception; true when there was one.
    static bool clearPendingException(JNIEnv* env, const char* where);

    // Arguments may be texts (std::string, const char*), bool, 32-bit and
    // 64-bit integers and doubles; they are passed in order.
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
        return call(ReturnKind::Void, className, methodName, signature, {toArgument(args)...}).has_value();
    }
    template <typename... Args>
    static std::optional<bool> callStaticBooleanMethod(const char* className, const char* methodName,
                                                       const char* signature, const Args&... args) {
        auto result = call(ReturnKind::Boolean, className, methodName, signature, {toArgument(args)...});
        return result ? std::optional<bool>(result->z == JNI_TRUE) : std::nullopt;
    }
    template <typename... Args>
    static std::optional<int32_t> callStaticIntMethod(const char* className, const char* methodName,
                                                      const char* signature, const Args&... args) {
        auto result = call(ReturnKind::Int, className, methodName, signature, {toArgument(args)...});
        return result ? std::optional<int32_t>(result->i) : std::nullopt;
    }
    template <typename... Args>
    static std::optional<int64_t> callStaticLongMethod(const char* className, const char* methodName,
                                                       const char* signature, const Args&... args) {
        auto result = call(ReturnKind::Long, className, methodName, signature, {toArgument(args)...});
        return result ? std::optional<int64_t>(result->j) : std::nullopt;
    }
    // A null string returned by Java gives "".
    template <typename... Args>
    static std::optional<std::string> callStaticStringMethod(const char* className, const char* methodName,
                                                             const char* signature, const Args&... args) {
        return callString(className, methodName, signature, {toArgument(args)...});
    }

    // One argument of a call before conversion to a jvalue: texts become Java strings
    // only once the method has been found.
    struct Argument {
        bool isText = false;
        std::string text;
        jvalue value{};
    };

private:
    enum class ReturnKind { Void, Boolean, Int, Long };

    static Argument toArgument(const std::string& text) { return Argument{true, text, {}}; }
    static Argument toArgument(const char* text) { return Argument{true, text ? text : "", {}}; }
    template <typename T>
    static Argument toArgument(const T& number) {
        static_assert(std::is_arithmetic_v<T>, "unsupported JNI argument type");
        Argument argument;
        if constexpr (std::is_same_v<T, bool>) {
            argument.value.z = number ? JNI_TRUE : JNI_FALSE;
        } else if constexpr (std::is_floating_point_v<T>) {
            argument.value.d = static_cast<jdouble>(number);
        } else if constexpr (sizeof(T) <= 4) {
            argument.value.i = static_cast<jint>(number);
        } else {
            argument.value.j = static_cast<jlong>(number);
        }
        return argument;
    }

    static std::optional<jvalue> call(ReturnKind kind, const char* className, const char* methodName,
                                      const char* signature, std::vector<Argument> arguments);
    static std::optional<std::string> callString(const char* className, const char* methodName,
                                                 const char* signature, std::vector<Argument> arguments);
};

}  // namespace engine
