#pragma once
// Stand-in of the movie-reward ad kit. After initialisation it "prepares" a
// video for the application id after a short time, plays it for a few seconds
// and calls the delegate of the id as the real kit does:
//   prepareSuccess once a video is ready,
//   startPlaying once a play has opened its player (a moment after `play`,
//   never inside it: the game goes on meanwhile, so a dialog closed by the
//   press fades out before the video pauses the game), then after the video's
//   length finishedPlaying (or failedPlaying when told to fail), then adClose.
// Time is the engine's frame time: it advances by the director's frame
// interval at every frame, also while the director is paused (the video plays
// over a paused game). Tests may drive it with `advance`.

#include <string>

#include "platform/AdfurikunMovieReward.h"

namespace Adfurikun {

class ADFMovieReward {
public:
    struct Simulation {
        bool videosAvailable = true;  // whether a video ever gets prepared
        float prepareSeconds = 1.0f;  // from initialisation (and after a play) to prepared
        float openSeconds = 0.3f;     // from play to startPlaying
        float videoSeconds = 3.0f;    // length of a played video
        bool failPlayback = false;    // end plays with failedPlaying instead of finishedPlaying
    };

    static void initializeWithAppID(const std::string& appId);
    // True when a video for `appId` can be played now.
    static bool isPrepared(const std::string& appId);
    // Plays the prepared video; nothing (logged) when none is prepared.
    static void play(const std::string& appId);

    static bool isInitialized();
    static const std::string& getInitializedAppId();
    // From play to adClose, the player's opening included.
    static bool isPlaying();
    // Forgets the initialisation and restores the default simulation (tests).
    static void reset();

    static void setSimulation(const Simulation& simulation);
    static const Simulation& getSimulation();
    // Moves the kit's time on by `seconds` (the frame hook calls it too).
    static void advance(float seconds);

    // The newest delegate for an id replaces the previous one; null removes it.
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);
    static ADFMovieRewardDelegate* getDelegate(const std::string& appId);
    // Removes `delegate` wherever it is registered (its owner is going away).
    static void clearDelegate(ADFMovieRewardDelegate* delegate);
};

}  // namespace Adfurikun
