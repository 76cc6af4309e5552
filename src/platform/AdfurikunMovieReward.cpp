// The delegate registry of the movie-reward kit stand-in.

#include <map>

#include "engine/base/Log.h"
#include "platform/AdfurikunMovieReward.h"
#include "platform/AdfurikunStub.h"

namespace Adfurikun {

namespace {
std::map<std::string, ADFMovieRewardDelegate*>& delegates() {
    static std::map<std::string, ADFMovieRewardDelegate*> byAppId;
    return byAppId;
}
}  // namespace

void ADFMovieReward::setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate) {
    if (delegate == nullptr) {
        delegates().erase(appId);
        return;
    }
    delegates()[appId] = delegate;
    engine::logDebug("ADFMovieReward: delegate set for %s", appId.c_str());
}

ADFMovieRewardDelegate* ADFMovieReward::getDelegate(const std::string& appId) {
    auto found = delegates().find(appId);
    return found == delegates().end() ? nullptr : found->second;
}

void ADFMovieReward::clearDelegate(ADFMovieRewardDelegate* delegate) {
    // A layer that dies must not stay behind as the target of a late callback;
    // a newer layer that already replaced it keeps its place.
    for (auto entry = delegates().begin(); entry != delegates().end();) {
        entry = entry->second == delegate ? delegates().erase(entry) : std::next(entry);
    }
}

}  // namespace Adfurikun
