#include "engine/jni/JniHelper.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

std::atomic<JavaVM*> attachedVm{nullptr};

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(const jchar* units, size_t size) {
    std::string out;
    out.reserve(size);
    for (size_t at = 0; at < size; ++at) {
        char32_t unit = units[at];
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < size && units[at + 1] >= 0xDC00 &&
            units[at + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[at + 1] - 0xDC00);
            ++at;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            unit = REPLACEMENT_CHARACTER;
        }
        appendUtf8(out, unit);
    }
    return out;
}

// The Java strings made for one call's arguments, released when it goes.
class ArgumentValues {
public:
    ArgumentValues(JNIEnv* env, std::vector<JniHelper::Argument>& arguments) : env_(env) {
        values_.reserve(arguments.size());
        for (auto& argument : arguments) {
            if (argument.isText) {
                jstring text = JniHelper::newString(env, argument.text);
                if (text == nullptr) {
                    failed_ = true;
                }
                strings_.push_back(text);
                argument.value.l = text;
            }
            values_.push_back(argument.value);
        }
    }
    ~ArgumentValues() {
        for (jstring text : strings_) {
            if (text != nullptr) {
                env_->DeleteLocalRef(text);
            }
        }
    }
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;

    bool failed() const { return failed_; }
    const jvalue* data() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jstring> strings_;
    bool failed_ = false;
};

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    attachedVm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return attachedVm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            logError("JniHelper: cannot attach this thread to the Java VM");
            return nullptr;
        }
    } else if (state != JNI_OK) {
        logError("JniHelper: the Java VM gives no environment (%d)", static_cast<int>(state));
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::clearPendingException(JNIEnv* env, const char* where) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "(unknown)";
    if (thrown != nullptr) {
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString != nullptr) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else if (text != nullptr) {
                description = toUtf8(env, text);
                env->DeleteLocalRef(text);
            }
        } else {
            env->ExceptionClear();
        }
        if (throwableClass != nullptr) {
            env->DeleteLocalRef(throwableClass);
        }
        env->DeleteLocalRef(thrown);
    }
    logWarn("JniHelper: Java exception in %s: %s", where, description.c_str());
    return true;
}

bool JniHelper::findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                                 const char* signature) {
    out = StaticMethod();
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass found = env->FindClass(className);
    if (found == nullptr) {
        env->ExceptionClear();  // NoClassDefFoundError: the host has no such class
        logDebug("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (method == nullptr) {
        env->ExceptionClear();  // NoSuchMethodError
        env->DeleteLocalRef(found);
        logDebug("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    out.env = env;
    out.classId = found;
    out.methodId = method;
    return true;
}

void JniHelper::releaseMethod(StaticMethod& method) {
    if (method.env != nullptr && method.classId != nullptr) {
        method.env->DeleteLocalRef(method.classId);
    }
    method = StaticMethod();
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    if (env == nullptr) {
        return nullptr;
    }
    std::u16string units = utf8ToUtf16(utf8);
    jstring text =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (text == nullptr) {
        clearPendingException(env, "NewString");
    }
    return text;
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (units == nullptr) {
        clearPendingException(env, "GetStringChars");
        return "";
    }
    std::string out = utf16ToUtf8(units, static_cast<size_t>(length));
    env->ReleaseStringChars(text, units);
    return out;
}

std::optional<jvalue> JniHelper::call(ReturnKind kind, const char* className, const char* methodName,
                                      const char* signature, std::vector<Argument> arguments) {
    StaticMethod method;
    if (!findStaticMethod(method, className, methodName, signature)) {
        return std::nullopt;
    }
    JNIEnv* env = method.env;
    std::optional<jvalue> result;
    {
        ArgumentValues values(env, arguments);
        if (!values.failed()) {
            jvalue returned{};
            switch (kind) {
                case ReturnKind::Void:
                    env->CallStaticVoidMethodA(method.classId, method.methodId, values.data());
                    break;
                case ReturnKind::Boolean:
                    returned.z =
                        env->CallStaticBooleanMethodA(method.classId, method.methodId, values.data());
                    break;
                case ReturnKind::Int:
                    returned.i = env->CallStaticIntMethodA(method.classId, method.methodId, values.data());
                    break;
                case ReturnKind::Long:
                    returned.j = env->CallStaticLongMethodA(method.classId, method.methodId, values.data());
                    break;
            }
            // A method that threw has no result: the caller takes its default.
            if (!clearPendingException(env, methodName)) {
                result = returned;
            }
        }
    }
    releaseMethod(method);
    return result;
}

std::optional<std::string> JniHelper::callString(const char* className, const char* methodName,
                                                 const char* signature, std::vector<Argument> arguments) {
    StaticMethod method;
    if (!findStaticMethod(method, className, methodName, signature)) {
        return std::nullopt;
    }
    JNIEnv* env = method.env;
    std::optional<std::string> result;
    {
        ArgumentValues values(env, arguments);
        if (!values.failed()) {
            auto returned = static_cast<jstring>(
                env->CallStaticObjectMethodA(method.classId, method.methodId, values.data()));
            if (!clearPendingException(env, methodName)) {
                result = toUtf8(env, returned);
            }
            if (returned != nullptr) {
                env->DeleteLocalRef(returned);
            }
        }
    }
    releaseMethod(method);
    return result;
}

}  // namespace engine

// The host loads the library into its VM: keep the VM for every later call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
