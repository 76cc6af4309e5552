#pragma once
// Build settings of the ad-settings service. An empty address sends nothing.
// The credential is the HTTP Basic token of the game's account (Base64); it is
// never written to the log.

namespace plexon_settings {

inline constexpr const char* BASE_ADDRESS = "";
inline constexpr const char* BASIC_CREDENTIAL = "";

}  // namespace plexon_settings
