// The ad-settings request against a real HTTP server on 127.0.0.1: what is
// sent, and that every outcome reaches the completion exactly once.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/network/HttpClient.h"
#include "platform/Plexon.h"

namespace {

// Goes into the Authorization header as it stands, after the word Basic; nothing encodes it on the
// way.
constexpr const char* CREDENTIAL = "dGLty6LkD9F9d4MdzvF2PQ==";

// A small HTTP server that gives one settable answer and keeps the last request it received. The
// handler runs on the server's threads while the test runs on its own, so the answer and the kept
// request are touched only under mutex_.
class AdSettingsServer {
public:
    AdSettingsServer() {
        server_.Get("/plexon/Applications/getInfo",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        std::lock_guard<std::mutex> lock(mutex_);
                        // A copy, since the handler's reference is not valid once it has returned.
                        seen_ = request;
                        response.status = status_;
                        response.set_content(body_, "application/json");
                    });
        // Binding happens before the thread starts, so the port is already known when address() is
        // first asked. The system picks a free one, and parallel runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the server runs, so the destructor's stop() meets a
        // running server.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~AdSettingsServer() {
        // Must come before join(): the thread sits in listen_after_bind() until the server is
        // stopped.
        server_.stop();
        thread_.join();
    }
    void answer(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Gives a copy taken under the lock, or nothing if no request has reached the handler. Tests
    // use the empty case to prove that nothing was sent.
    std::optional<httplib::Request> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::optional<httplib::Request> seen_;
};

// Gives each test a fresh server and gathers the log lines, so that a test can look at the
// request, the result and the log together.
class PlexonRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Plexon::resetForTests();
        // Log lines may come from other threads than the test's, hence the lock. The sink that was
        // in place is kept so TearDown can put it back.
        previousSink_ = engine::setLogSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_ += line + "\n";
        });
    }
    void TearDown() override {
        // The client goes first, while the server and the sink it may still use exist. The sink
        // captures this fixture and must be replaced before the fixture dies.
        engine::HttpClient::destroyInstance();
        engine::setLogSink(previousSink_);
        Plexon::resetForTests();
    }

    // Sends the request and pumps the main queue until the completion ran.
    std::vector<int> load(const std::string& address) {
        std::vector<int> results;
        Plexon::loadPlexonFrom(address, CREDENTIAL, [&results](int code) { results.push_back(code); });
        EXPECT_TRUE(results.empty()) << "the completion must not run inside the call";
        // A limit in real time: if no completion comes, the list stays empty and the caller's
        // comparison fails instead of the test hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (results.empty() && std::chrono::steady_clock::now() < until) {
            // The completion is delivered through the main queue, so without draining it here it
            // would never run.
            engine::MainQueue::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 5; ++i) {  // no second call may follow
            engine::MainQueue::drain();
        }
        return results;
    }
    std::string log() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }

    AdSettingsServer server_;
    engine::LogSink previousSink_;
    std::mutex logMutex_;
    std::string log_;
};

TEST_F(PlexonRequestTest, TheRequestCarriesTheQueryAndTheCredential) {
    server_.answer(200, R"({"status":201})");
    // The HTTP status is 200 but the reply's own status is 201, and it is the latter that the
    // completion receives.
    EXPECT_EQ(load(server_.address()), std::vector<int>{201});
    auto request = server_.seen();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "GET");
    // Without a host the unique id and the version are empty texts.
    EXPECT_TRUE(request->has_param("unique_id"));
    // An empty value alone would not prove that the parameter was sent, since a missing one also
    // reads as an empty text; has_param makes the difference.
    EXPECT_EQ(request->get_param_value("unique_id"), "");
    EXPECT_EQ(request->get_param_value("platform_id"), "2");
    EXPECT_TRUE(request->has_param("version_no"));
    // Together with the checks above, this rules out any further parameter.
    EXPECT_EQ(request->params.size(), 3u);
    EXPECT_EQ(request->get_header_value("Authorization"), std::string("Basic ") + CREDENTIAL);
    EXPECT_EQ(request->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_TRUE(Plexon::isLoad);
}

// The same lookups as in the reply tests, but reached through the network and the main queue.
TEST_F(PlexonRequestTest, AGoodReplyIsStored) {
    server_.answer(200, R"({"status":200,"3":[{"ad_network_id":"4","frequency":"30"}],"release_status":"2",
                           "json":"extra"})");
    EXPECT_EQ(load(server_.address()), std::vector<int>{200});
    EXPECT_EQ(Plexon::getFrequency("3", 0), 30);
    EXPECT_EQ(Plexon::getReleaseStatus(), 2);
    EXPECT_EQ(Plexon::getJsonData(), "extra");
}

// An answer of the server and the code the completion must get for it. The HTTP status and the
// status inside the body are separate things here.
struct OutcomeCase {
    const char* name;
    int httpStatus;
    const char* body;
    int result;
};

// Replies that cannot be read differ from requests that failed. The 500 row carries a body that
// would be stored with HTTP status 200, which shows that the body of a failed request is not taken
// over.
TEST_F(PlexonRequestTest, FailuresStillReachTheCompletion) {
    const std::vector<OutcomeCase> cases = {
        {"damaged reply", 200, "<html>oops</html>", Plexon::STATUS_NO_STATUS},
        {"empty reply", 200, "", Plexon::STATUS_NO_STATUS},
        {"reply without status", 200, R"({"release_status":"1"})", Plexon::STATUS_NO_STATUS},
        {"server error", 500, R"({"status":201,"release_status":"1"})", Plexon::STATUS_REQUEST_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plexon::resetForTests();
        server_.answer(c.httpStatus, c.body);
        EXPECT_EQ(load(server_.address()), std::vector<int>{c.result});
        EXPECT_EQ(Plexon::getReleaseStatus(), -99);
        // Set after a failure as well: it tells that loading has ended, not that it succeeded.
        EXPECT_TRUE(Plexon::isLoad);
    }
}

TEST_F(PlexonRequestTest, ARefusedConnectionReportsAFailedRequest) {
    // A port the system hands out and that is closed again: nothing listens there.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    // Zeroed, so sin_port is 0 and bind() lets the system choose a free port.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(local);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
    // Reads back the port that was chosen. It is in network byte order, which is why ntohs() is
    // applied when the address is built.
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length), 0);
    ::close(probe);
    const std::string closedAddress = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    EXPECT_EQ(load(closedAddress), std::vector<int>{Plexon::STATUS_REQUEST_FAILED});
    EXPECT_NE(log().find("Plexon load failure"), std::string::npos);
}

// With no server to ask, the failure still takes the usual way through the main queue, as load()
// checks that nothing runs inside the call.
TEST_F(PlexonRequestTest, NoAddressSendsNothingAndReportsAFailedRequest) {
    EXPECT_EQ(load(""), std::vector<int>{Plexon::STATUS_REQUEST_FAILED});
    EXPECT_FALSE(server_.seen().has_value());
}

TEST_F(PlexonRequestTest, ALineBreakInTheSettingsSendsNothing) {
    std::vector<int> results;
    // Called directly because load() always passes the plain credential. The line break would end
    // the header line and let the rest count as a header of its own.
    Plexon::loadPlexonFrom(server_.address(), std::string(CREDENTIAL) + "\r\nX-Injected: 1",
                           [&results](int code) { results.push_back(code); });
    // One drain is enough: no network is involved, so the failure is already queued when the call
    // returns.
    engine::MainQueue::drain();
    EXPECT_EQ(results, std::vector<int>{Plexon::STATUS_REQUEST_FAILED});
    EXPECT_FALSE(server_.seen().has_value());
}

TEST_F(PlexonRequestTest, TheCredentialNeverReachesTheLog) {
    // Lets debug lines through as well, so the check covers the most detailed output.
    engine::setLogLevel(engine::LogLevel::Debug);
    server_.answer(200, R"({"status":201})");
    load(server_.address());
    // A failed request follows the good one, so that the lines written on both paths are searched.
    server_.answer(500, "");
    load(server_.address());
    // Makes sure lines were gathered at all; with an empty log the next check would pass without
    // proving anything.
    EXPECT_NE(log().find("Plexon"), std::string::npos);
    EXPECT_EQ(log().find(CREDENTIAL), std::string::npos);
}

}  // namespace
