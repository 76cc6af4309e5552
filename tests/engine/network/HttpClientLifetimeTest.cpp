#include <gtest/gtest.h>

#include "HttpTestSupport.h"
#include "LoopbackServer.h"

namespace {

using engine::HttpClient;

// Counts live requests, to see when the client lets go of them.
struct TrackedRequest : engine::HttpRequest {
    static int alive;
    TrackedRequest() { ++alive; }
    ~TrackedRequest() override { --alive; }
};
int TrackedRequest::alive = 0;

class HttpClientLifetimeTest : public HttpClientFixture {
protected:
    void SetUp() override {
        HttpClientFixture::SetUp();
        TrackedRequest::alive = 0;
    }

    TrackedRequest* sendTracked(const std::string& path, int& calls) {
        auto* request = new TrackedRequest();
        request->setUrl(server_.url(path));
        request->setResponseCallback([&calls](engine::HttpClient*, engine::HttpResponse*) { ++calls; });
        HttpClient::getInstance()->send(request);
        request->release();
        return request;
    }

    LoopbackServer server_;
};

TEST_F(HttpClientLifetimeTest, ClientKeepsTheRequestUntilTheReplyHasBeenHandled) {
    int calls = 0;
    sendTracked("/hello", calls);
    EXPECT_EQ(TrackedRequest::alive, 1);
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(TrackedRequest::alive, 0);
}

TEST_F(HttpClientLifetimeTest, HandlerMayKeepTheResponseAndItsRequest) {
    engine::HttpResponse* kept = nullptr;
    auto* request = new TrackedRequest();
    request->setUrl(server_.url("/hello"));
    request->setResponseCallback([&kept](engine::HttpClient*, engine::HttpResponse* response) {
        response->retain();
        kept = response;
    });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(pumpUntil([&] { return kept != nullptr; }));
    EXPECT_EQ(TrackedRequest::alive, 1);
    EXPECT_EQ(kept->getBodyText(), "hello body");
    kept->release();
    EXPECT_EQ(TrackedRequest::alive, 0);
}

TEST_F(HttpClientLifetimeTest, DestroyAbortsTheTransferAndDropsQueuedRequests) {
    int calls = 0;
    sendTracked("/slow", calls);
    sendTracked("/hello", calls);
    ASSERT_TRUE(pumpUntil([&] { return server_.hitsAt("/slow") == 1; }));

    HttpClient::destroyInstance();
    engine::MainQueue::drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TrackedRequest::alive, 0);
    EXPECT_EQ(server_.hitsAt("/hello"), 0);
}

TEST_F(HttpClientLifetimeTest, ReplyQueuedBeforeDestroyIsDropped) {
    int calls = 0;
    sendTracked("/hello", calls);
    ASSERT_TRUE(waitForQueuedReply());

    HttpClient::destroyInstance();
    engine::MainQueue::drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TrackedRequest::alive, 0);
}

TEST_F(HttpClientLifetimeTest, NewClientWorksAfterDestroy) {
    HttpClient::getInstance();
    HttpClient::destroyInstance();
    auto reply = fetch(server_.url("/hello"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->succeeded);
}

TEST_F(HttpClientLifetimeTest, ThrowingHandlerDoesNotStopLaterReplies) {
    int calls = 0;
    auto* request = new engine::HttpRequest();
    request->setUrl(server_.url("/hello"));
    request->setResponseCallback(
        [](engine::HttpClient*, engine::HttpResponse*) { throw std::runtime_error("handler fault"); });
    HttpClient::getInstance()->send(request);
    request->release();
    sendTracked("/hello", calls);
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(TrackedRequest::alive, 0);
}

TEST_F(HttpClientLifetimeTest, SendingNothingIsHarmless) {
    HttpClient::getInstance()->send(nullptr);
    EXPECT_EQ(engine::MainQueue::pending(), 0u);
}

}  // namespace
