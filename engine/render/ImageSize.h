#pragma once
// The pixel size of a PNG or JPEG picture, read from its header only.

#include <cstdint>
#include <vector>

namespace engine {

// False (and the sizes untouched) when the bytes are no PNG or JPEG stb_image can read.
bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace engine
