#pragma once
// One Java VM for the whole test process (a process can start only one), with
// the host stand-in on its class path and the library's callbacks bound.

#include <jni.h>

#include <string>

namespace jnitest {

// Starts the VM on first use and attaches it to the JNI utility.
JNIEnv* env();

// The host stand-in's record and answers (HostRecord).
std::string hostCalls();
void clearHost();
void setHostAnswer(const std::string& method, const char* value);  // null: a null string
void setHostThrowing(const std::string& method);
// Makes the host call one of its native callbacks.
void fireHostCallback(const std::string& name);

}  // namespace jnitest
