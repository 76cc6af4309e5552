#pragma once
// Values fixed per build rather than per settings table.

// Application id of the movie-reward ad kit: 24 lower-case hexadecimal digits.
constexpr const char* MOVIE_REWARD_APP_ID = "5a3c9e17b42d08f6c1e97a2d";
