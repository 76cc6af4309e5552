#include "engine/render/ImageSize.h"

#include <climits>

// The one place stb_image's code is compiled in. Static, so it cannot clash
// with the copy inside the system's libstb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        return false;
    }
    if (w <= 0 || h <= 0) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace engine
