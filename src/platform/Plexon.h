#pragma once
// Client of the maker's ad-settings service: one request per launch with the
// device's unique id, the platform and the app version; the useful parts of
// the reply are kept in a process-wide table that the lookups read.
//
// The service's address and credential are settings of the build
// (PlexonSettings.h). With no address nothing is sent and the completion gets
// STATUS_REQUEST_FAILED on the next frame, as when the service is unreachable.

#include <functional>
#include <string>

#include "engine/base/Value.h"

class Plexon {
public:
    // Result codes of the completion besides the service's own statuses.
    static constexpr int STATUS_NO_STATUS = 600;
    static constexpr int STATUS_REQUEST_FAILED = 601;
    // What every lookup gives before a reply, or for an entry that is missing.
    static constexpr int MISSING = -99;
    static constexpr int PLATFORM_ID = 2;

    // Returns at once; `completion` runs later on the main thread, exactly once.
    static void loadPlexon(std::function<void(int)> completion);
    // The same request to another server (tests, staging builds).
    static void loadPlexonFrom(const std::string& baseAddress, const std::string& credential,
                               std::function<void(int)> completion);

    // From the host's ad-settings class; "" when the host does not have them.
    static std::string getVersionNo();
    static std::string getUniqueId();

    static int getAdNetwork(const std::string& adType, int index);
    static int getFrequency(const std::string& adType, int index);
    static int getAdTypeCount(const std::string& adType);
    static int getReleaseStatus();
    static std::string getJsonData();

    // The request address for a base address and the query values, each
    // value URL-encoded so that it cannot change the request beyond itself.
    static std::string buildRequestUrl(const std::string& baseAddress, const std::string& uniqueId,
                                       const std::string& versionNo);
    // Handles a reply body as the response handler does (tests of the parsing).
    static int handleReplyBody(const std::string& body);
    // Forgets the stored reply (tests).
    static void resetForTests();

    static Plexon* getInstance();

    static engine::ValueMap adSetting;
    static bool isIosRelease;
    static bool isLoad;

private:
    Plexon() = default;
};
