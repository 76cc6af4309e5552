#pragma once
// Values fixed per build rather than per settings table.

// Application id of the movie-reward ad kit: 24 lower-case hexadecimal digits.
constexpr const char* MOVIE_REWARD_APP_ID = "5a3c9e17b42d08f6c1e97a2d";

// Download addresses of a refreshed settings table and of the replacement font
// pair (picture and description). Empty: nothing is downloaded.
constexpr const char* SETTINGS_DOWNLOAD_URL = "";
constexpr const char* FONT_PAGE_DOWNLOAD_URL = "";
constexpr const char* FONT_FILE_DOWNLOAD_URL = "";
