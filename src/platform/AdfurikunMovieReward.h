#pragma once
// What the movie-reward ad kit calls back while it prepares and plays a
// video. Every callback names the application id the kit was asked about.
// The kit holds one delegate per application id: the scene layer built last.

#include <string>

namespace Adfurikun {

class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;

    virtual void prepareSuccess(const std::string& appId) = 0;
    virtual void startPlaying(const std::string& appId, const std::string& adNetworkKey) = 0;
    virtual void finishedPlaying(const std::string& appId) = 0;
    virtual void failedPlaying(const std::string& appId) = 0;
    virtual void adClose(const std::string& appId) = 0;
};

}  // namespace Adfurikun
