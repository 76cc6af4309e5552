#pragma once
// The Java classes of the host that the bridges call, in JNI form.

namespace host {

inline constexpr const char* ACTIVITY_CLASS = "org/tapstage/host/HostActivity";
inline constexpr const char* AD_SETTINGS_CLASS = "org/tapstage/host/AdSettings";

}  // namespace host
