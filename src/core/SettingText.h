#pragma once
// The one way the game fills the printf formats of the settings table (or of a
// downloaded copy of it). A format is used only when its conversions are
// exactly the values the caller passes (`signature`, as in FormatSignature.h:
// "d" int, "lld" int64_t, "f" double, "Lf" long double, "s" const char*);
// anything else (a %s where an int is passed, a %n) is logged once per key
// path and shown with its conversions left out, so data can never make printf
// read or write memory.
//
//   settingText({"classes", "dialog_text2"}, "d", members)
//   settingText({"classes", "head_left"}, "s d", name.c_str(), members)

#include <string>

#include "core/SettingPath.h"

std::string settingText(const SettingPath& path, const char* signature, ...);
// The same for a format already in hand; `what` names it in the log line.
std::string formatChecked(const std::string& format, const char* signature, const char* what, ...);
