#pragma once
// Sending a request and pumping the main queue until its reply arrives, with a
// deadline so that no test can hang.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainQueue.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

struct Reply {
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

inline constexpr std::chrono::seconds REPLY_DEADLINE{15};

// Drains the queue until `done` holds or the deadline passes; true when it held.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::steady_clock::duration deadline = REPLY_DEADLINE) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        engine::MainQueue::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Waits (without draining) until a reply sits in the main queue.
inline bool waitForQueuedReply() {
    const auto until = std::chrono::steady_clock::now() + REPLY_DEADLINE;
    while (engine::MainQueue::pending() == 0) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Builds a request whose callback copies the reply into `out`; the caller
// releases its reference right after sending, as game code does.
inline engine::HttpRequest* makeRequest(const std::string& url, std::optional<Reply>& out,
                                        std::vector<std::string> headers = {}) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setHeaders(std::move(headers));
    request->setTag("probe");
    request->setResponseCallback([&out](engine::HttpClient*, engine::HttpResponse* response) {
        Reply reply;
        reply.succeeded = response->isSucceeded();
        reply.code = response->getResponseCode();
        reply.body = response->getBodyText();
        reply.error = response->getErrorText();
        reply.tag = response->getRequest() ? response->getRequest()->getTag() : std::string();
        reply.thread = std::this_thread::get_id();
        out = reply;
    });
    return request;
}

inline std::optional<Reply> fetch(const std::string& url, std::vector<std::string> headers = {}) {
    std::optional<Reply> reply;
    engine::HttpRequest* request = makeRequest(url, reply, std::move(headers));
    engine::HttpClient::getInstance()->send(request);
    request->release();
    pumpUntil([&] { return reply.has_value(); });
    return reply;
}

// Every test starts and ends with no client and an empty main queue.
class HttpClientFixture : public ::testing::Test {
protected:
    void SetUp() override { resetClient(); }
    void TearDown() override { resetClient(); }
    static void resetClient() {
        engine::HttpClient::destroyInstance();
        engine::MainQueue::drain();
    }
};
