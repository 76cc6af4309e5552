#pragma once
// Values fixed per build rather than per settings table.

// Application id of the movie-reward ad kit: 24 lower-case hexadecimal digits.
constexpr const char* MOVIE_REWARD_APP_ID = "5a3c9e17b42d08f6c1e97a2d";

// Download addresses of a refreshed settings table and of the replacement font
// pair (picture and description). Empty: nothing is downloaded.
constexpr const char* SETTINGS_DOWNLOAD_URL = "";
constexpr const char* FONT_PAGE_DOWNLOAD_URL = "";
constexpr const char* FONT_FILE_DOWNLOAD_URL = "";

// --- outside pages of the review, inquiry, promotion and social-link dialogs
constexpr const char* STORE_BASE_URL = "https://store.example.com";
constexpr const char* PRIVACY_POLICY_URL = "https://www.example.com/privacy";
constexpr const char* SUPPORT_MAIL_ADDRESS = "support@example.com";
constexpr const char* STICKER_SHOP_URL = "https://line.example.com/stickers/tapstage";
constexpr const char* THEME_SHOP_URL = "https://line.example.com/themes/tapstage";
constexpr const char* OTHER_APP_URL = "https://store.example.com/store/apps/details?id=com.example.other";
constexpr const char* BOOK_PAGE_URL = "https://books.example.com/tapstage";
constexpr const char* SOCIAL_PROFILE_URL = "https://social.example.com/tapstage";
// --- end of outside pages
