#pragma once
// Pictures made in memory for tests of picture loading: sound ones from
// stb_image_write, and crafted ones whose header claims another size.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

namespace crafted_pictures {

using Bytes = std::vector<uint8_t>;

inline void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

inline Bytes encode(int width, int height, bool jpeg) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<unsigned char>(i * 31);
    }
    Bytes out;
    const int ok =
        jpeg ? stbi_write_jpg_to_func(appendBytes, &out, width, height, 3, pixels.data(), 80)
             : stbi_write_png_to_func(appendBytes, &out, width, height, 3, pixels.data(), width * 3);
    EXPECT_NE(ok, 0);
    return out;
}

inline uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
    }
    return ~c;
}

inline void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// A real PNG whose header claims another size, its checksum made right
// again: only the claim is wrong, as in a crafted file.
inline Bytes pngClaiming(uint32_t width, uint32_t height) {
    Bytes png = encode(8, 8, false);
    put32(png, 16, width);
    put32(png, 20, height);
    put32(png, 29, crc32(png.data() + 12, 17));
    return png;
}

}  // namespace crafted_pictures
