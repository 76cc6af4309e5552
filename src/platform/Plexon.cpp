#include "platform/Plexon.h"

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"

void Plexon::loadPlexon(std::function<void(int)> completion) {
    if (!completion) {
        return;
    }
    engine::logDebug("Plexon: no ad-settings service configured; reporting a failed request");
    engine::MainQueue::post([completion = std::move(completion)] { completion(STATUS_REQUEST_FAILED); });
}
