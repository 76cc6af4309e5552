#pragma once
// Writes a generated font as a BMFont text description.

#include <string>
#include <vector>

#include "FontGenerator.h"

namespace fontgen {

bool writeBMFontText(const std::string& path, const std::string& faceName, const GeneratedFont& font,
                     int pageWidth, int pageHeight, const std::vector<std::string>& pageFiles);

}  // namespace fontgen
