#pragma once
// A plain GET for callers that want only "did it work" and the body. The
// callback runs on the main thread, like every HTTP reply.

#include <functional>
#include <string>

namespace engine {

class WebDownloader {
public:
    using Callback = std::function<void(bool ok, const std::string& body)>;

    // ok is true only for a completed 2xx reply; body is empty otherwise.
    static void download(const std::string& url, Callback callback);
};

}  // namespace engine
