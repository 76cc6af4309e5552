/*
 * Downloads from a real loopback server and checks what the callback is given for good and failed
 * replies. The helper pumps the main queue until the callback has run, and returns an empty
 * optional if the deadline passes first.
 */
#include "engine/network/WebDownloader.h"

#include <gtest/gtest.h>

#include "HttpTestSupport.h"
#include "LoopbackServer.h"

namespace {

struct Download {
    bool ok = false;
    std::string body;
};

class WebDownloaderTest : public HttpClientFixture {
protected:
    std::optional<Download> download(const std::string& url) {
        std::optional<Download> result;
        engine::WebDownloader::download(url, [&result](bool ok, const std::string& body) {
            result = Download{ok, body};
        });
        pumpUntil([&] { return result.has_value(); });
        return result;
    }

    // Outlives TearDown, so the client is destroyed while the server is still up.
    LoopbackServer server_;
};

TEST_F(WebDownloaderTest, SuccessGivesTheBody) {
    auto result = download(server_.url("/hello"));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->body, "hello body");
}

TEST_F(WebDownloaderTest, FailureGivesNoBody) {
    for (const char* path : {"/missing", "/broken"}) {
        SCOPED_TRACE(path);
        auto result = download(server_.url(path));
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok);
        // The server does send a text with both statuses, so an empty body here means it was held
        // back.
        EXPECT_EQ(result->body, "");
    }
}

}  // namespace
