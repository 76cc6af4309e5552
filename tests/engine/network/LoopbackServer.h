/*
 * Runs an httplib server on a background thread for as long as the object lives, so a test can aim
 * a client at it and then ask what arrived. Handlers run on httplib's worker threads: each first
 * records its request under the mutex, then fills in a canned response. The test thread reads
 * those records under the same mutex. Construction returns once the server reports that it is
 * running or five seconds have passed; destruction frees a waiting /slow handler before it stops
 * and joins.
 */
#pragma once
// A real HTTP server on 127.0.0.1 inside the test process, on a port the
// system picks, plus the few canned routes the client tests need.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer() {
        // Routes and port are settled before the thread starts, so no request can arrive ahead of
        // its handler and port_ can later be read without the lock.
        addRoutes();
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer() {
        {
            // Setting the flag under the mutex means a /slow handler that has just tested it and
            // is about to sleep cannot miss the wake-up. Otherwise the join below could last until
            // that handler's five seconds run out.
            std::lock_guard<std::mutex> lock(mutex_);
            releaseSlow_ = true;
        }
        slowReleased_.notify_all();
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Header values of the last request to `path` (empty map when none came).
    std::multimap<std::string, std::string> headersSeenAt(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = headersSeen_.find(path);
        return it == headersSeen_.end() ? std::multimap<std::string, std::string>() : it->second;
    }
    int hitsAt(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        // For a path never requested, indexing inserts a zero count and returns it.
        return hits_[path];
    }

private:
    void remember(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++hits_[request.path];
        // Only the latest request's headers are kept, repeated names included. The copy compares
        // keys as plain strings, so looking up a header name in it is case-sensitive.
        headersSeen_[request.path] =
            std::multimap<std::string, std::string>(request.headers.begin(), request.headers.end());
    }

    void addRoutes() {
        server_.Get("/hello", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.set_content("hello body", "text/plain");
        });
        server_.Get("/missing", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server_.Get("/broken", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.status = 500;
            response.set_content("server fault", "text/plain");
        });
        server_.Get("/moved", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            // A client that follows this adds one hit here and another at /hello.
            response.set_redirect("/hello");
        });
        server_.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            // Taken only after remember() has let go of the same non-recursive mutex. The wait
            // gives it up while sleeping, so other handlers and the test thread can still use the
            // records.
            std::unique_lock<std::mutex> lock(mutex_);
            slowReleased_.wait_for(lock, std::chrono::seconds(5), [this] { return releaseSlow_; });
            response.set_content("too late", "text/plain");
        });
        // /sized/N: N bytes announced with Content-Length.
        server_.Get(R"(/sized/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'),
                                 "application/octet-stream");
        });
        // /chunked/N: N bytes with no announced length, in 1000-byte chunks.
        server_.Get(R"(/chunked/(\d+))",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        remember(request);
                        const size_t total = std::stoul(request.matches[1]);
                        response.set_chunked_content_provider(
                            "application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
                                // The offset is the number of bytes sent so far. For /chunked/2500
                                // the calls come at 0, 1000 and 2000, writing 1000, 1000 and 500
                                // bytes, and the call at 2500 ends the body.
                                if (offset >= total) {
                                    sink.done();
                                    return true;
                                }
                                const std::string chunk(std::min<size_t>(1000, total - offset), 'y');
                                return sink.write(chunk.data(), chunk.size());
                            });
                    });
        server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request);
            response.set_content("got:" + request.body, "text/plain");
        });
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable slowReleased_;
    bool releaseSlow_ = false;
    std::map<std::string, std::multimap<std::string, std::string>> headersSeen_;
    std::map<std::string, int> hits_;
};
