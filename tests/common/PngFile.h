#pragma once
// PNG pictures with alpha, written and read back by tests: RGBA, pixels
// counted from the top left. stb's code is compiled static into each test
// file that includes this.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/base/Geometry.h"

namespace test_common {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    engine::Color4B at(int x, int y) const {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }
};

inline bool readPng(const std::string& path, PngPicture& out) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 4);
    if (!data)
        return false;
    out.rgba.assign(data, data + static_cast<size_t>(out.width) * out.height * 4);
    stbi_image_free(data);
    return true;
}

// A picture whose pixel (x, y) is paint(x, y).
inline bool writePng(const std::string& path, int width, int height,
                     const std::function<engine::Color4B(int, int)>& paint) {
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = paint(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

// Each channel within `tolerance`.
inline bool colourNear(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace test_common
