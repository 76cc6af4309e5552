#pragma once
// The smallest stand-in of the movie-reward ad kit: it only records which
// application id it was initialised with. Video preparation, playback and the
// delegate come with the ad bridges.

#include <string>

namespace Adfurikun {

class ADFMovieReward {
public:
    static void initializeWithAppID(const std::string& appId);

    static bool isInitialized();
    static const std::string& getInitializedAppId();
    // Forgets the initialisation (tests).
    static void reset();
};

}  // namespace Adfurikun
