#pragma once
// The pixel size of a PNG or JPEG picture, read from its header only by the
// decoder (stb_image), which checks the header's fields as it goes.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False (and the sizes untouched) when the bytes are no PNG or JPEG stb_image
// can read, with `problem` saying what it found.
bool readImageSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string& problem);

}  // namespace engine
