#pragma once
// One blocking transfer through libcurl's easy interface. Runs on the HTTP
// worker and touches no engine object, only the plain copies handed to it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct TransferInput {
    std::string url;
    bool post = false;
    std::vector<std::string> headers;
    std::string body;
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};
    size_t maxBodySize = 0;
};

struct TransferResult {
    // The exchange ran to its end (whatever the status code).
    bool completed = false;
    long responseCode = 0;
    std::vector<char> body;
    std::string error;
};

// Initialises libcurl once for the process; call from the main thread before
// the first transfer.
void initCurlOnce();

// `cancel` turning true aborts the transfer within a fraction of a second.
TransferResult performTransfer(const TransferInput& input, const std::atomic<bool>& cancel);

}  // namespace engine
