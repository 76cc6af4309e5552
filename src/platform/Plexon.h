#pragma once
// Client of the maker's ad-settings service. For now a stand-in without a
// network request: it reports a failed request on the next frame, which is
// what the game sees when the service cannot be reached.

#include <functional>

class Plexon {
public:
    // Result codes of the completion besides the service's own statuses.
    static constexpr int STATUS_NO_STATUS = 600;
    static constexpr int STATUS_REQUEST_FAILED = 601;

    // Returns at once; `completion` runs later on the main thread.
    static void loadPlexon(std::function<void(int)> completion);
};
