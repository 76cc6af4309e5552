#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "HttpTestSupport.h"
#include "LoopbackServer.h"

namespace {

using engine::HttpClient;

class HttpClientTest : public HttpClientFixture {
protected:
    LoopbackServer server_;
};

TEST_F(HttpClientTest, SuccessCarriesBodyAndSendsHeaderLinesAsGiven) {
    // A single line holding two "Name: value" texts travels as one header.
    const std::string combined = "Authorization: Basic QUJD Content-Type: application/json; charset=utf-8";
    auto reply = fetch(server_.url("/hello"), {"X-Probe: 42", combined});

    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->succeeded);
    EXPECT_EQ(reply->code, 200);
    EXPECT_EQ(reply->body, "hello body");
    EXPECT_EQ(reply->error, "");
    EXPECT_EQ(reply->tag, "probe");
    auto headers = server_.headersSeenAt("/hello");
    ASSERT_EQ(headers.count("X-Probe"), 1u);
    EXPECT_EQ(headers.find("X-Probe")->second, "42");
    ASSERT_EQ(headers.count("Authorization"), 1u);
    EXPECT_EQ(headers.find("Authorization")->second,
              "Basic QUJD Content-Type: application/json; charset=utf-8");
}

TEST_F(HttpClientTest, CallbackRunsOnlyWhenTheMainThreadDrainsTheQueue) {
    std::optional<Reply> reply;
    auto* request = makeRequest(server_.url("/hello"), reply);
    HttpClient::getInstance()->send(request);
    request->release();

    ASSERT_TRUE(waitForQueuedReply());
    EXPECT_FALSE(reply.has_value()) << "a reply must wait for the frame's drain";
    engine::MainQueue::drain();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->thread, std::this_thread::get_id());
    EXPECT_TRUE(reply->succeeded);
}

struct StatusCase {
    const char* path;
    long code;
    const char* body;
};
void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.path;
}

class HttpClientStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpClientStatusTest, NonSuccessStatusFailsWithItsCodeAndBody) {
    const StatusCase& c = GetParam();
    auto reply = fetch(server_.url(c.path));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->code, c.code);
    EXPECT_EQ(reply->body, c.body);
    EXPECT_NE(reply->error, "");
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpClientStatusTest,
                         ::testing::Values(StatusCase{"/missing", 404, "no such page"},
                                           StatusCase{"/broken", 500, "server fault"},
                                           StatusCase{"/nowhere", 404, ""}));

TEST_F(HttpClientTest, RedirectIsNotFollowed) {
    auto reply = fetch(server_.url("/moved"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->code, 302);
    EXPECT_EQ(server_.hitsAt("/moved"), 1);
    EXPECT_EQ(server_.hitsAt("/hello"), 0);
}

// A TCP socket bound but not listening refuses connections, and holding it
// keeps any other process from taking the port during the test.
class ClosedPort {
public:
    ClosedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(HttpClientTest, RefusedConnectionFailsWithoutCode) {
    ClosedPort closed;
    ASSERT_GT(closed.port(), 0);
    auto reply = fetch("http://127.0.0.1:" + std::to_string(closed.port()) + "/hello");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->code, 0);
    EXPECT_NE(reply->error, "");
}

TEST_F(HttpClientTest, SlowServerHitsTheTotalTimeout) {
    HttpClient::getInstance()->setTotalTimeout(std::chrono::milliseconds(500));
    auto reply = fetch(server_.url("/slow"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->code, 0);
    EXPECT_NE(reply->error.find("imed out"), std::string::npos) << reply->error;
}

TEST_F(HttpClientTest, DefaultsAreTenAndThirtySecondsAndFourMebibytes) {
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getConnectTimeout(), std::chrono::seconds(10));
    EXPECT_EQ(client->getTotalTimeout(), std::chrono::seconds(30));
    EXPECT_EQ(client->getMaxBodySize(), 4u * 1024 * 1024);
}

struct SizeCase {
    const char* route;  // "/sized/" announces the length, "/chunked/" does not
    size_t cap;         // 0: the default
    size_t bytes;
    bool succeeds;
};
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.route << c.bytes << " cap " << c.cap;
}

class HttpClientBodyCapTest : public HttpClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpClientBodyCapTest, BodyOverTheCapFailsInsteadOfArrivingCut) {
    const SizeCase& c = GetParam();
    if (c.cap != 0) {
        HttpClient::getInstance()->setMaxBodySize(c.cap);
    }
    auto reply = fetch(server_.url(c.route + std::to_string(c.bytes)));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->succeeded, c.succeeds) << reply->error;
    if (c.succeeds) {
        EXPECT_EQ(reply->body.size(), c.bytes);
    } else {
        EXPECT_EQ(reply->body, "");
        EXPECT_NE(reply->error.find("larger than"), std::string::npos) << reply->error;
    }
}

constexpr size_t MIB = 1024 * 1024;
INSTANTIATE_TEST_SUITE_P(
    Sizes, HttpClientBodyCapTest,
    ::testing::Values(SizeCase{"/sized/", 1000, 1000, true}, SizeCase{"/sized/", 1000, 1001, false},
                      SizeCase{"/chunked/", 1000, 1000, true}, SizeCase{"/chunked/", 1000, 5000, false},
                      SizeCase{"/sized/", 0, 4 * MIB, true}, SizeCase{"/chunked/", 0, 4 * MIB + 1, false}));

TEST_F(HttpClientTest, PostSendsItsBody) {
    std::optional<Reply> reply;
    auto* request = makeRequest(server_.url("/echo"), reply, {"Content-Type: text/plain"});
    request->setMethod(engine::HttpRequest::Method::Post);
    request->setRequestBody("payload");
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->succeeded);
    EXPECT_EQ(reply->body, "got:payload");
}

TEST_F(HttpClientTest, RepliesArriveInTheOrderSent) {
    std::vector<std::string> order;
    for (const char* path : {"/hello", "/missing", "/sized/3"}) {
        auto* request = new engine::HttpRequest();
        request->setUrl(server_.url(path));
        request->setResponseCallback(
            [&order, path](engine::HttpClient*, engine::HttpResponse*) { order.push_back(path); });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"/hello", "/missing", "/sized/3"}));
}

class HttpClientRejectTest : public HttpClientTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HttpClientRejectTest, NonHttpUrlFailsAtOnceWithoutARequest) {
    std::optional<Reply> reply;
    auto* request = makeRequest(GetParam(), reply);
    HttpClient::getInstance()->send(request);
    request->release();

    // Already answered: nothing had to go over the wire.
    EXPECT_EQ(engine::MainQueue::pending(), 1u);
    engine::MainQueue::drain();
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->code, 0);
    EXPECT_NE(reply->error.find("only http and https"), std::string::npos) << reply->error;
}

INSTANTIATE_TEST_SUITE_P(Urls, HttpClientRejectTest,
                         ::testing::Values("ftp://127.0.0.1/file", "file:///etc/hostname", "",
                                           "127.0.0.1/hello", "httpx://127.0.0.1/", " http://127.0.0.1/"));

TEST_F(HttpClientTest, SchemeIsMatchedWithoutRegardToCase) {
    auto reply = fetch("HTTP://127.0.0.1:" + std::to_string(server_.port()) + "/hello");
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->succeeded);
}

TEST_F(HttpClientTest, HeaderLineWithALineBreakIsRefused) {
    auto reply = fetch(server_.url("/hello"), {"X-Probe: 1\r\nX-Injected: 2"});
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(server_.hitsAt("/hello"), 0);
}

}  // namespace
