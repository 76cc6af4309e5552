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
// GCC's optimiser loses track of stb's PNG depth, set before any read of it.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& problem) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        problem = "not a PNG or JPEG picture";
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        problem = std::string("its header is refused (") + stbi_failure_reason() + ")";
        return false;
    }
    if (w <= 0 || h <= 0) {
        problem = "its header gives no size";
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace engine
