// Pictures decoded for the desktop window: a damaged chunk length that sends
// the PNG reader round in circles for ever, a header claiming 30000 x 30000
// pixels (gigabytes a decode), and a damaged image-data length are refused
// before decoding, with one log line, and stay placeholders.

#ifdef TAPSTAGE_DESKTOP

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CraftedPictures.h"
#include "LogCapture.h"
#include "ScratchFolder.h"
#include "engine/desktop/SdlTextureStore.h"
#include "engine/files/FileUtils.h"

namespace {

using crafted_pictures::Bytes;

Bytes readData(const std::string& name) {
    std::ifstream in(std::string(FAULT_DATA_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The PNG with the first chunk length after IHDR's (PLTE's) made far too large.
Bytes damagedDataLength() {
    Bytes png = crafted_pictures::encode(16, 16, false);
    png[33] ^= 0x40;
    return png;
}

class DamagedPicture : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        previousRoot_ = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(folder_.path());
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setAssetRoot(previousRoot_);
        if (renderer_) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_) {
            SDL_FreeSurface(surface_);
        }
    }
    void write(const std::string& name, const Bytes& bytes) {
        folder_.write(name, std::string(bytes.begin(), bytes.end()));
    }
    // The log lines of asking the store twice for a picture it must refuse.
    std::vector<std::string> refusedTwice(engine::SdlTextureStore& store, const std::string& name,
                                          const Bytes& bytes) {
        write(name, bytes);
        test_common::LogCapture log;
        EXPECT_EQ(store.get(name), nullptr);
        EXPECT_EQ(store.get(name), nullptr);
        return log.lines();
    }

    test_common::ScratchFolder folder_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string previousRoot_;
};

TEST_F(DamagedPicture, IsRefusedBeforeDecodingOnceAndASoundOneStillDecodes) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"hang_prone.png", readData("trns-length-flipped.png"), "16777217 bytes"},
        {"huge.png", crafted_pictures::pngClaiming(30000, 30000), "30000 x 30000"},
        {"damaged_length.png", damagedDataLength(), "more than the file holds"},
    };
    ASSERT_FALSE(cases[0].bytes.empty());
    engine::SdlTextureStore store(renderer_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = refusedTwice(store, c.name, c.bytes);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
    write("sound.png", crafted_pictures::encode(16, 16, false));
    EXPECT_NE(store.get("sound.png"), nullptr);
}

// A header value that the desktop's decoder refuses gives a placeholder, said
// once, as the headless picture cache does for the same bytes.
TEST_F(DamagedPicture, AHeaderTheDecoderRefusesIsAPlaceholderSaidOnce) {
    engine::SdlTextureStore store(renderer_);
    for (const crafted_pictures::NamedPicture& c : crafted_pictures::refusedHeaders()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusedTwice(store, c.name, c.bytes).size(), 1u);
    }
}

}  // namespace

#endif
