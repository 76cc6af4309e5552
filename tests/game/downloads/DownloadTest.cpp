// The settings and font downloads, against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "GameHarness.h"
#include "common/Common.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Fetches the settings table and the font pair over HTTP and checks which bytes reach the game's
// data directory. The test plays both sides: this server answers from a map on threads of its own,
// while the layer's download calls run inside the game. Replies need real time as well as frames,
// so waitFor and settle alternate the two. The addresses are static strings of Common, which a
// test sets before it starts a download and TearDown clears again.
class FileServer {
public:
    // The order matters. The handler is set before the server listens, and the port is bound
    // before the thread starts, so url() has the real port number. The wait at the end makes sure
    // that no request or stop() comes before the server runs.
    FileServer() {
        server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = bodies_.find(request.path);
            // A path that was never served answers 404, which is how the font test leaves out one
            // half of the pair.
            if (it == bodies_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(it->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, and the join waits for it. Destroying a thread that
    // is still joinable would end the program.
    ~FileServer() {
        server_.stop();
        thread_.join();
    }
    // A second body for the same path replaces the first. The path has to start with a slash,
    // since it is compared with the request's path and appended directly to the port in url().
    void serve(const std::string& path, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        bodies_[path] = std::move(body);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    // Guards bodies_, which the test's thread writes while the server's threads read it.
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    int port_ = 0;
};

// A file that cannot be opened gives an empty string instead of an error. Binary mode keeps the
// bytes exact for the comparisons.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A dictionary property list padded past `bytes`.
std::string settingsBody(size_t bytes) {
    std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>pad</key><string>";
    std::string tail = "</string></dict></plist>\n";
    // The padding fills the text up to exactly the size asked for, so settingsBody(50000) is
    // 50,000 bytes long. The comparison comes first because the sizes are unsigned and a smaller
    // request would wrap around; it gets no padding instead.
    return head +
           std::string(bytes > head.size() + tail.size() ? bytes - head.size() - tail.size() : 0, 'x') + tail;
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        // Held, so the layer outlives the boot scenes' replacements while replies come in.
        layer =
            dynamic_cast<Common*>(engine::Director::getInstance()->getRunningScene()->getChildren().at(0));
        ASSERT_NE(layer.get(), nullptr);
    }
    // The addresses are static and would otherwise carry over into the next test. The client is
    // destroyed here while the server still runs, since the fixture's members go only after
    // TearDown.
    void TearDown() override {
        Common::settingsDownloadUrl.clear();
        Common::fontPageDownloadUrl.clear();
        Common::fontFileDownloadUrl.clear();
        engine::HttpClient::destroyInstance();
    }
    // Frames until `done` holds or two seconds of real time pass.
    template <typename Done>
    void waitFor(Done done) {
        // A timeout is not reported here; the caller's next check fails instead.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            game.advance(GameSession::FRAME_SECONDS);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Frames for a fixed real time, for checks that nothing happened.
    void settle() {
        // At least 200 ms of real time in total. A download that must not happen gives nothing to
        // wait for, so the frames run for a fixed time.
        for (int i = 0; i < 100; ++i) {
            game.advance(GameSession::FRAME_SECONDS);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string inData(const char* name) const { return game.dataDir() + "/" + name; }

    GameHarness game;
    FileServer server;
    // Declared last and so released first, while the game that the layer belongs to still exists.
    engine::RefPtr<Common> layer;
};

}  // namespace

TEST_F(DownloadTest, NothingIsSentWithoutAnAddress) {
    layer->downloadSettingPlist();
    layer->downloadNewestFont();
    settle();
    EXPECT_FALSE(std::filesystem::exists(inData("settings_server.plist")));
    EXPECT_FALSE(std::filesystem::exists(inData("newest_font.fnt")));
}

TEST_F(DownloadTest, SettingsAreInstalledOnlyWhenLargeEnoughAndAPropertyList) {
    struct Case {
        const char* name;
        std::string body;
        bool installed;
    };
    // The first two rows mark the limit: 60,000 bytes are installed, exactly 50,000 are not. The
    // last two are past the size but fail on content, one for not being a property list and one
    // for having an array as its root.
    const Case cases[] = {
        {"a table past the size", settingsBody(60000), true},
        {"exactly 50,000 bytes", settingsBody(50000), false},
        {"large but not a property list", std::string(60000, 'z'), false},
        {"a property list whose root is an array",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>" + std::string(60000, 'y') +
             "</string></array></plist>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the file installed by the first case would still be there when the refused
        // ones check that none exists.
        std::filesystem::remove(inData("settings_server.plist"));
        server.serve("/settings.plist", c.body);
        Common::settingsDownloadUrl = server.url("/settings.plist");
        layer->downloadSettingPlist();
        if (c.installed) {
            waitFor([&] { return std::filesystem::exists(inData("settings_server.plist")); });
            EXPECT_EQ(readFile(inData("settings_server.plist")), c.body);
        } else {
            settle();
            EXPECT_FALSE(std::filesystem::exists(inData("settings_server.plist")));
        }
    }
}

TEST_F(DownloadTest, FontPairIsWrittenOnlyWhenBothPartsArrive) {
    const std::string page = readFile(GameHarness::assetsDir() + "/fonts/zorval65.png");
    const std::string file = readFile(GameHarness::assetsDir() + "/fonts/zorval65.fnt");
    // readFile returns an empty string for a missing asset, so this stops the test before it
    // compares nothing with nothing.
    ASSERT_GT(page.size(), 10000u);
    ASSERT_GT(file.size(), 10000u);
    Common::fontPageDownloadUrl = server.url("/font.png");
    Common::fontFileDownloadUrl = server.url("/font.fnt");

    server.serve("/font.png", page);  // the description is missing: nothing is written
    layer->downloadNewestFont();
    settle();
    EXPECT_FALSE(std::filesystem::exists(inData("newest_font.png")));
    EXPECT_FALSE(std::filesystem::exists(inData("newest_font.fnt")));

    // Now both addresses answer, so only the content of the description can be the reason for
    // refusing it.
    server.serve("/font.fnt", std::string(20000, 'q'));  // not a font description
    layer->downloadNewestFont();
    settle();
    EXPECT_FALSE(std::filesystem::exists(inData("newest_font.fnt")));

    server.serve("/font.fnt", file);
    layer->downloadNewestFont();
    // Waits for the description only and then reads both files, so the page has to be in place by
    // the time the description appears.
    waitFor([&] { return std::filesystem::exists(inData("newest_font.fnt")); });
    EXPECT_EQ(readFile(inData("newest_font.png")), page);
    EXPECT_EQ(readFile(inData("newest_font.fnt")), file);
}
