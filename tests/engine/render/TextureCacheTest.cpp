/*
 * Loads picture files through the shared TextureCache and checks three things: the size read, the
 * placeholder that stands in for what cannot be read, and how long checked bytes are kept. Good
 * files come from writePicture() and bad ones from raw bytes, both in a scratch folder that each
 * test owns. Since the cache lives as long as the process, the fixture empties it around every
 * test. Log counts show whether a failure was reported once, again or not at all.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "CraftedPictures.h"
#include "RenderTestSupport.h"
#include "engine/render/TextureCache.h"

namespace {

using render_test::LogCapture;
using render_test::ScratchFolder;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextureCache::getInstance().removeAllTextures(); }
    void TearDown() override { engine::TextureCache::getInstance().removeAllTextures(); }

    // Writes a plain grey picture and returns its full path, which is also the key the cache files
    // it under.
    std::string writePicture(const std::string& name, int width, int height, bool jpeg) {
        // The cast comes first so that the whole product is computed as size_t and not as int.
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3, 200);
        const std::string path = folder_.file(name);
        int ok = jpeg ? stbi_write_jpg(path.c_str(), width, height, 3, pixels.data(), 80)
                      : stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3);
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a string. A failed write is recorded here and the test goes on.
        EXPECT_NE(ok, 0) << path;
        return path;
    }

    ScratchFolder folder_;
};

TEST_F(TextureCacheTest, ReadsPixelSizeOfPngAndJpeg) {
    LogCapture log;
    engine::Texture2D* png =
        engine::TextureCache::getInstance().addImage(writePicture("wide.png", 37, 21, false));
    engine::Texture2D* jpeg =
        engine::TextureCache::getInstance().addImage(writePicture("tall.jpg", 40, 90, true));
    EXPECT_EQ(png->getContentSize(), engine::Size(37, 21));
    EXPECT_FALSE(png->isPlaceholder());
    EXPECT_EQ(jpeg->getPixelsWide(), 40);
    EXPECT_EQ(jpeg->getPixelsHigh(), 90);
    EXPECT_FALSE(jpeg->isPlaceholder());
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(TextureCacheTest, SecondAddReturnsTheCachedPicture) {
    const std::string path = writePicture("once.png", 5, 6, false);
    engine::Texture2D* first = engine::TextureCache::getInstance().addImage(path);
    std::filesystem::remove(path);  // a re-read would now fail
    EXPECT_EQ(engine::TextureCache::getInstance().addImage(path), first);
    EXPECT_EQ(first->getContentSize(), engine::Size(5, 6));
}

TEST_F(TextureCacheTest, MissingPictureIsAPlaceholderLoggedOncePerPath) {
    LogCapture log;
    auto& cache = engine::TextureCache::getInstance();
    const std::string missing = folder_.file("nowhere.png");
    // A texture comes back even for a file that is not there, so callers get something with a size
    // and the path they asked for.
    engine::Texture2D* texture = cache.addImage(missing);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_EQ(texture->getContentSize(), engine::TextureCache::PLACEHOLDER_SIZE);
    EXPECT_EQ(texture->getPath(), missing);
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("nowhere.png"), std::string::npos);

    // Asked for while the placeholder is still cached. The call after the removal then has to try
    // the file again, and neither may add a log line.
    cache.addImage(missing);
    cache.removeTextureForKey(missing);
    // A lookup by key does not load anything; after the removal it just finds nothing.
    EXPECT_EQ(cache.getTextureForKey(missing), nullptr);
    EXPECT_TRUE(cache.addImage(missing)->isPlaceholder());
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(TextureCacheTest, UnreadablePicturesArePlaceholders) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The strings with escapes are given their length because the JPEG start holds a zero byte,
    // which would otherwise end the text after four bytes. Its ten bytes stop in the middle of the
    // first segment.
    const Case cases[] = {
        {"empty.png", ""},
        {"noise.png", render_test::noiseBytes(300)},
        {"signature-only.png", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"text.jpg", "not a picture at all"},
        {"cut-jpeg.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, and each case has its own file name, so exactly one line is due
        // every time.
        LogCapture log;
        engine::Texture2D* texture =
            engine::TextureCache::getInstance().addImage(folder_.write(c.name, c.bytes));
        EXPECT_TRUE(texture->isPlaceholder());
        EXPECT_EQ(texture->getContentSize(), engine::TextureCache::PLACEHOLDER_SIZE);
        EXPECT_EQ(log.count(), 1u);
    }
}

// Header fields the structure check leaves to the decoder: every value it
// cannot read gives a placeholder with one log line, as a damaged structure does.
TEST_F(TextureCacheTest, HeadersTheDecoderRefusesArePlaceholders) {
    // The name of each crafted picture doubles as its file name, which gives each entry its own
    // path and with it its own log line.
    for (const crafted_pictures::NamedPicture& c : crafted_pictures::refusedHeaders()) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(
            folder_.write(c.name, std::string(c.bytes.begin(), c.bytes.end())));
        EXPECT_TRUE(texture->isPlaceholder());
        EXPECT_EQ(log.count(), 1u);
    }
}

// The bytes read for a picture's size are kept for a renderer that decodes
// pixels only while one asks, only for accepted pictures, and only until taken.
TEST_F(TextureCacheTest, KeepsCheckedBytesOnlyWhileARendererAsksAndUntilTaken) {
    auto& cache = engine::TextureCache::getInstance();
    EXPECT_FALSE(cache.addImage(writePicture("headless.png", 4, 4, false))->isPlaceholder());
    // The picture was accepted, but nobody had asked for bytes when it was read, so there is
    // nothing to take.
    EXPECT_FALSE(cache.takeCheckedPicture(folder_.file("headless.png")).has_value());

    // From here on accepted pictures leave their bytes behind. The four files below each lose them
    // in a different way: taken, refused, removed with the texture, or dropped at the end.
    cache.beginKeepingCheckedBytes();
    const std::string kept = writePicture("kept.png", 4, 4, false);
    const std::string refused = folder_.write("refused.png", "not a picture at all");
    const std::string removed = writePicture("removed.png", 4, 4, false);
    const std::string dropped = writePicture("dropped.png", 4, 4, false);
    for (const std::string& path : {kept, refused, removed, dropped})
        cache.addImage(path);
    // Removing a texture has to discard its bytes too, or they would wait for a renderer that
    // never asks.
    cache.removeTextureForKey(removed);

    std::optional<engine::CheckedPicture> taken = cache.takeCheckedPicture(kept);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->fullPath, kept);
    // The file is read again in binary mode to show that the kept bytes are the file's own content
    // and not decoded pixels.
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(taken->bytes,
              std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // Taking hands the bytes over for good; the cache does not keep a second copy.
    EXPECT_FALSE(cache.takeCheckedPicture(kept).has_value()) << "taken twice";
    EXPECT_FALSE(cache.takeCheckedPicture(refused).has_value());
    EXPECT_FALSE(cache.takeCheckedPicture(removed).has_value());

    // "dropped.png" was added but never taken, so it is the one that shows that ending the request
    // throws away what is left.
    cache.endKeepingCheckedBytes();
    EXPECT_FALSE(cache.takeCheckedPicture(dropped).has_value()) << "kept after the last renderer went";
}

}  // namespace
