#pragma once
// A look at picture bytes before any decoder sees them, for what the decoders
// do not check themselves. They trust the header: a PNG that claims 30000 x
// 30000 pixels makes each decode allocate gigabytes, and one damaged chunk
// length can send the desktop's PNG reader round in circles. stb_image, which
// reads the size on the headless path, skips checksums and everything past
// the header. So the check walks the whole structure (PNG: every chunk's
// length, type and checksum, IHDR first, image data present, IEND reached;
// JPEG: every marker segment up to the scan) and bounds the claimed size,
// naming it; the header's other fields are the decoders' to check, but for a
// PNG depth that stb_image lets through and the desktop's decoder refuses.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PictureCheck {
public:
    // Larger than any picture the game draws (a full 640 x 1136 screen at 4x).
    static constexpr int MAX_SIDE = 8192;
    // Far above any compressed picture of that size the game ships.
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;

    // True with the pixel size when the bytes are a sound PNG or JPEG of at
    // most MAX_SIDE on each side; false with `problem` telling what is wrong.
    static bool check(const uint8_t* data, size_t size, int& width, int& height, std::string& problem);
    static bool check(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& problem) {
        return check(bytes.data(), bytes.size(), width, height, problem);
    }
};

}  // namespace engine
