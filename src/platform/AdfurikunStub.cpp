#include "platform/AdfurikunStub.h"

#include "engine/base/Log.h"

namespace Adfurikun {

namespace {
struct KitState {
    bool initialized = false;
    std::string appId;
};

KitState& state() {
    static KitState kit;
    return kit;
}
}  // namespace

void ADFMovieReward::initializeWithAppID(const std::string& appId) {
    state().initialized = true;
    state().appId = appId;
    engine::logDebug("ADFMovieReward: initialised for %s", appId.c_str());
}

bool ADFMovieReward::isInitialized() {
    return state().initialized;
}

const std::string& ADFMovieReward::getInitializedAppId() {
    return state().appId;
}

void ADFMovieReward::reset() {
    state() = KitState();
}

}  // namespace Adfurikun
