#pragma once
// The smallest stand-in of the movie-reward ad kit: it records which
// application id it was initialised with and which delegate listens for each
// id. Video preparation and playback come with the ad bridges.

#include <string>

#include "platform/AdfurikunMovieReward.h"

namespace Adfurikun {

class ADFMovieReward {
public:
    static void initializeWithAppID(const std::string& appId);

    static bool isInitialized();
    static const std::string& getInitializedAppId();
    // Forgets the initialisation (tests).
    static void reset();

    // The newest delegate for an id replaces the previous one; null removes it.
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);
    static ADFMovieRewardDelegate* getDelegate(const std::string& appId);
    // Removes `delegate` wherever it is registered (its owner is going away).
    static void clearDelegate(ADFMovieRewardDelegate* delegate);
};

}  // namespace Adfurikun
