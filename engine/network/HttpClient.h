#pragma once
// HTTP over libcurl on one worker thread owned by the client. Requests run one
// after another in the order sent. Replies travel to the main thread through
// MainQueue, so every callback runs there, when the frame drains the queue.
//
// Only http:// and https:// URLs are fetched; anything else fails without a
// request. Redirects are not followed (a 3xx reply is a failure with its
// code). A body larger than the size cap fails with an error text instead of
// arriving truncated.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;

class HttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_CONNECT_TIMEOUT{10'000};
    static constexpr std::chrono::milliseconds DEFAULT_TOTAL_TIMEOUT{30'000};
    static constexpr size_t DEFAULT_MAX_BODY_SIZE = 4 * 1024 * 1024;

    // Main thread only.
    static HttpClient* getInstance();
    // Stops the worker (aborting a transfer in progress) and drops every
    // request without a reply, including replies already queued but not yet
    // delivered. Safe to call when there is no client.
    static void destroyInstance();

    // Retains the request until its callback has run (or it is dropped).
    void send(HttpRequest* request);

    // Apply to requests sent after the call.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return connectTimeout_; }
    void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
    std::chrono::milliseconds getTotalTimeout() const { return totalTimeout_; }
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
    size_t getMaxBodySize() const { return maxBodySize_; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job;
    struct Delivery;

    HttpClient();
    ~HttpClient();

    void startWorker();
    void runWorker();
    void deliverLater(std::unique_ptr<Job> job, bool succeeded, long code, std::vector<char> body,
                      std::string error);

    std::chrono::milliseconds connectTimeout_ = DEFAULT_CONNECT_TIMEOUT;
    std::chrono::milliseconds totalTimeout_ = DEFAULT_TOTAL_TIMEOUT;
    size_t maxBodySize_ = DEFAULT_MAX_BODY_SIZE;

    // Read on the main thread only; cleared when the client goes, so replies
    // still queued then are dropped instead of reaching a dead client.
    std::shared_ptr<bool> alive_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Job>> queue_;
    std::unique_ptr<Job> abandoned_;     // the job in flight when stopping
    std::atomic<bool> stopping_{false};  // also read by the transfer to abort
    std::thread worker_;
};

}  // namespace engine
