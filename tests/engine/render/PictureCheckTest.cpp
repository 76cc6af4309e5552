/*
 * Feeds PictureCheck::check with real, made-up and damaged PNG and JPEG bytes and looks at its
 * verdict, the size it reports and its reason. Most tests go through passes(), which hides the out
 * parameters. The damage test walks a real PNG with chunkLengthOffsets() to find the fields to
 * spoil. The last test goes one level up and sees the same refusal come out of the shared
 * TextureCache, which it empties before and after use.
 */
#include "engine/render/PictureCheck.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CraftedPictures.h"
#include "RenderTestSupport.h"
#include "engine/render/TextureCache.h"

namespace {

using crafted_pictures::Bytes;
using crafted_pictures::encode;
using crafted_pictures::jpegClaiming;
using crafted_pictures::pngClaiming;
using engine::PictureCheck;

// Offsets of every PNG chunk's length field.
std::vector<size_t> chunkLengthOffsets(const Bytes& png) {
    std::vector<size_t> offsets;
    // The first chunk follows the 8 byte PNG signature. A chunk takes at least 12 bytes (length,
    // type, checksum), so this bound also keeps the four reads below inside the buffer.
    for (size_t at = 8; at + 12 <= png.size();) {
        offsets.push_back(at);
        const uint32_t length = (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
                                (uint32_t{png[at + 2]} << 8) | png[at + 3];
        // The stored length counts the chunk's data alone. A first chunk with 13 data bytes moves
        // the offset from 8 to 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return offsets;
}

// The size is dropped here, so a test that needs it calls check() itself. When problem is given it
// is overwritten on success too.
bool passes(const Bytes& bytes, std::string* problem = nullptr) {
    int width = 0;
    int height = 0;
    std::string why;
    const bool ok = PictureCheck::check(bytes, width, height, why);
    if (problem) {
        *problem = why;
    }
    return ok;
}

}  // namespace

TEST(PictureCheck, SoundPicturesPassWithTheirSize) {
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        int width = 0;
        int height = 0;
        std::string problem;
        ASSERT_TRUE(PictureCheck::check(encode(37, 21, jpeg), width, height, problem)) << problem;
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 21);
    }
    // The limit is inclusive: a side of exactly MAX_SIDE passes, and one more is refused in the
    // next test.
    EXPECT_TRUE(passes(pngClaiming(PictureCheck::MAX_SIDE, PictureCheck::MAX_SIDE)));
    EXPECT_TRUE(passes(jpegClaiming(PictureCheck::MAX_SIDE, 1)));
}

TEST(PictureCheck, OversizedClaimsAreRefused) {
    std::string problem;
    EXPECT_FALSE(passes(pngClaiming(30000, 30000), &problem));
    EXPECT_NE(problem.find("30000 x 30000"), std::string::npos) << problem;
    // The other side is 1, so the picture has few pixels and it is the single side that has to be
    // refused.
    EXPECT_FALSE(passes(pngClaiming(PictureCheck::MAX_SIDE + 1, 1)));
    EXPECT_FALSE(passes(pngClaiming(0, 10)));
    // 0x80000000 does not fit a signed 32 bit int, and the product of the two sides is 0 in 32
    // bits, so a check done after a narrowing cast or multiplication could miss it.
    EXPECT_FALSE(passes(pngClaiming(0x80000000u, 0x80000000u)));
    EXPECT_FALSE(passes(jpegClaiming(30000, 30000), &problem));
    EXPECT_NE(problem.find("30000 x 30000"), std::string::npos) << problem;
    EXPECT_FALSE(passes(jpegClaiming(0, 8)));
}

// A flipped bit in any chunk length, anywhere else in the file, or a cut at
// any length, is refused (or, for the few flips in ignored JPEG bytes, read
// as a picture of a sane size): no damaged structure reaches a decoder.
TEST(PictureCheck, DamagedStructureIsRefused) {
    const Bytes png = encode(24, 16, false);
    for (size_t at : chunkLengthOffsets(png)) {
        for (int bit = 0; bit < 32; ++bit) {
            Bytes damaged = png;
            // Lengths are stored high byte first. Bit 10 lands in byte 10 / 8 = 1 with mask 1 << 2
            // = 4, which changes the length by 2 to the power 18.
            damaged[at + static_cast<size_t>(bit / 8)] ^= static_cast<uint8_t>(1 << (bit % 8));
            EXPECT_FALSE(passes(damaged)) << "length at " << at << " bit " << bit;
        }
    }
    // The signature is skipped. Everything after it is covered, chunk data and checksums as well
    // as lengths and types.
    for (size_t at = 8; at < png.size(); ++at) {
        Bytes damaged = png;
        damaged[at] ^= 0x24;
        EXPECT_FALSE(passes(damaged)) << "byte " << at;
    }
    for (const Bytes& picture : {png, encode(24, 16, true)}) {
        // A picture of 100 bytes is cut to each length from 0 to 98.
        for (size_t cut = 0; cut + 1 < picture.size(); ++cut) {
            const Bytes truncated(picture.begin(), picture.begin() + static_cast<long>(cut));
            if (picture == png) {
                EXPECT_FALSE(passes(truncated)) << "cut at " << cut;
            } else {
                // Nothing is expected of the verdict for a cut JPEG; the call only has to return.
                passes(truncated);
            }
        }
    }
    EXPECT_FALSE(passes(Bytes{}));
    EXPECT_FALSE(passes(Bytes{'G', 'I', 'F', '8', '9', 'a'}));
}

// The picture cache serves a placeholder for a refused picture and says why
// once, however often the picture is asked for.
TEST(PictureCheck, TheCacheGivesAPlaceholderOnceWithTheReason) {
    render_test::ScratchFolder folder;
    const Bytes huge = pngClaiming(30000, 30000);
    const std::string path = folder.write("huge.png", std::string(huge.begin(), huge.end()));
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.removeAllTextures();
    render_test::LogCapture log;
    EXPECT_TRUE(cache.addImage(path)->isPlaceholder());
    // Dropping the texture forces the next addImage() to judge the file again. The count of one
    // below then shows that the memory of what was logged outlives the cached texture.
    cache.removeTextureForKey(path);
    EXPECT_TRUE(cache.addImage(path)->isPlaceholder());
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("30000 x 30000"), std::string::npos) << log.lines()[0];
    cache.removeAllTextures();
}
