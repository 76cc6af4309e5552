#pragma once
// Pictures made in memory for tests of picture loading: sound ones from
// stb_image_write, and crafted ones whose header claims another size.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstddef>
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

// A real PNG with one byte of its IHDR's data (0 width, 8 depth, 9 colour
// type, 10 to 12 the methods) set, its checksum made right again.
inline Bytes pngWithHeaderByte(size_t field, uint8_t value) {
    Bytes png = encode(8, 8, false);
    png[16 + field] = value;
    put32(png, 29, crc32(png.data() + 12, 17));
    return png;
}

// Where a JPEG's frame header (SOF0 or SOF2) starts: at its length field.
inline size_t jpegFrameOffset(const Bytes& jpeg) {
    for (size_t at = 2; at + 9 < jpeg.size();) {
        const uint8_t marker = jpeg[at + 1];
        if (marker == 0xc0 || marker == 0xc2) {
            return at + 2;
        }
        at += 2 + ((size_t{jpeg[at + 2]} << 8) | jpeg[at + 3]);
    }
    ADD_FAILURE() << "no frame header";
    return 0;
}

// A real JPEG whose frame header claims another size.
inline Bytes jpegClaiming(uint16_t width, uint16_t height) {
    Bytes jpeg = encode(8, 8, true);
    const size_t frame = jpegFrameOffset(jpeg);
    jpeg[frame + 3] = static_cast<uint8_t>(height >> 8);
    jpeg[frame + 4] = static_cast<uint8_t>(height);
    jpeg[frame + 5] = static_cast<uint8_t>(width >> 8);
    jpeg[frame + 6] = static_cast<uint8_t>(width);
    return jpeg;
}

// A real JPEG with one byte of its frame header (2 precision, 7 the number
// of components) set.
inline Bytes jpegWithFrameByte(size_t field, uint8_t value) {
    Bytes jpeg = encode(8, 8, true);
    jpeg[jpegFrameOffset(jpeg) + field] = value;
    return jpeg;
}

// Pictures sound in their structure whose header holds a value that no
// decoder here reads: each must end as a placeholder.
struct NamedPicture {
    const char* name;
    Bytes bytes;
};
inline std::vector<NamedPicture> refusedHeaders() {
    return {
        {"depth-3.png", pngWithHeaderByte(8, 3)},
        {"colour-type-5.png", pngWithHeaderByte(9, 5)},
        {"colour-type-2-depth-4.png", pngWithHeaderByte(8, 4)},
        {"compression-1.png", pngWithHeaderByte(10, 1)},
        {"filter-1.png", pngWithHeaderByte(11, 1)},
        {"interlace-2.png", pngWithHeaderByte(12, 2)},
        {"precision-12.jpg", jpegWithFrameByte(2, 12)},
        {"two-components.jpg", jpegWithFrameByte(7, 2)},
        {"nine-components.jpg", jpegWithFrameByte(7, 9)},
    };
}

}  // namespace crafted_pictures
