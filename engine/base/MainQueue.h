#pragma once
// Work handed to the main thread from other threads (the HTTP worker). The
// director runs everything queued at the start of each frame, so no reply ever
// runs on another thread.

#include <cstddef>
#include <functional>

namespace engine {

class MainQueue {
public:
    // Thread-safe.
    static void post(std::function<void()> task);
    // Main thread only: runs the tasks queued before the call; returns how many ran.
    static size_t drain();
    static size_t pending();
};

}  // namespace engine
