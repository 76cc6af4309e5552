#include "engine/network/HttpClient.h"

#include <cstdlib>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {
namespace {

HttpClient* gInstance = nullptr;

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) {
            return false;
        }
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Why the request must not go out at all; empty when it may.
std::string rejectionOf(const HttpRequest& request) {
    const std::string& url = request.getUrl();
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        return "only http and https URLs are fetched: '" + url + "'";
    }
    for (const std::string& line : request.getHeaders()) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            return "header line contains a line break";
        }
    }
    return std::string();
}

}  // namespace

// What the worker needs, copied at send so it never reads the request object,
// whose reference count belongs to the main thread.
struct HttpClient::Job {
    HttpRequest* request = nullptr;  // one reference, taken by send
    TransferInput input;

    ~Job() {
        if (request) {
            request->release();
        }
    }
};

// A finished transfer on its way to the main thread. It is created on the
// worker but, once posted, only the main queue holds it, so the request is
// released on the main thread whether the reply is delivered or dropped.
struct HttpClient::Delivery {
    std::unique_ptr<Job> job;
    HttpClient* client = nullptr;
    std::shared_ptr<bool> alive;
    bool succeeded = false;
    long code = 0;
    std::vector<char> body;
    std::string error;

    void run() {
        if (!*alive) {
            return;
        }
        HttpRequest* request = job->request;
        if (!succeeded) {
            logWarn("http: %s failed (code %ld): %s", request->getUrl().c_str(), code, error.c_str());
        }
        auto* response = new HttpResponse(request);
        response->setSucceeded(succeeded);
        response->setResponseCode(code);
        response->setBody(std::move(body));
        response->setErrorText(std::move(error));
        const HttpRequest::ResponseCallback& callback = request->getResponseCallback();
        if (callback) {
            try {
                callback(client, response);
            } catch (const std::exception& e) {
                logError("http: reply handler for %s threw: %s", request->getUrl().c_str(), e.what());
            } catch (...) {
                logError("http: reply handler for %s threw", request->getUrl().c_str());
            }
        }
        response->release();
    }
};

HttpClient* HttpClient::getInstance() {
    if (!gInstance) {
        static bool exitHookSet = false;
        if (!exitHookSet) {
            // Joins the worker before the main queue it posts to is torn down.
            std::atexit([] { HttpClient::destroyInstance(); });
            exitHookSet = true;
        }
        gInstance = new HttpClient();
    }
    return gInstance;
}

void HttpClient::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

HttpClient::HttpClient() : alive_(std::make_shared<bool>(true)) {
    initCurlOnce();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    *alive_ = false;
    queue_.clear();
    abandoned_.reset();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        logWarn("http: send called without a request");
        return;
    }
    request->retain();
    auto job = std::make_unique<Job>();
    job->request = request;
    job->input.url = request->getUrl();
    job->input.post = request->getMethod() == HttpRequest::Method::Post;
    job->input.headers = request->getHeaders();
    job->input.body = request->getRequestBody();
    job->input.connectTimeout = connectTimeout_;
    job->input.totalTimeout = totalTimeout_;
    job->input.maxBodySize = maxBodySize_;

    std::string rejection = rejectionOf(*request);
    if (!rejection.empty()) {
        // Still answered through the queue, so callers see one behaviour.
        deliverLater(std::move(job), false, 0, {}, std::move(rejection));
        return;
    }
    startWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpClient::startWorker() {
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { runWorker(); });
    }
}

void HttpClient::runWorker() {
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        TransferResult result = performTransfer(job->input, stopping_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                // Released by the destructor on the main thread.
                abandoned_ = std::move(job);
                return;
            }
        }
        const bool succeeded = result.completed && result.responseCode >= 200 && result.responseCode < 300;
        if (result.completed && !succeeded) {
            result.error = "HTTP status " + std::to_string(result.responseCode);
        }
        deliverLater(std::move(job), succeeded, result.responseCode, std::move(result.body),
                     std::move(result.error));
    }
}

void HttpClient::deliverLater(std::unique_ptr<Job> job, bool succeeded, long code, std::vector<char> body,
                              std::string error) {
    auto delivery = std::make_shared<Delivery>();
    delivery->job = std::move(job);
    delivery->client = this;
    delivery->alive = alive_;
    delivery->succeeded = succeeded;
    delivery->code = code;
    delivery->body = std::move(body);
    delivery->error = std::move(error);
    // Moved all the way into the queue: this thread keeps no copy to drop later.
    MainQueue::post([delivery = std::move(delivery)] { delivery->run(); });
}

}  // namespace engine
