#pragma once
// Parsed bitmap fonts by file name, so that every label of a font shares one
// parse. A missing or damaged file is logged once and cached as an empty font.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/BitmapFont.h"

namespace engine {

class BitmapFontCache {
public:
    static BitmapFontCache& getInstance();

    // Never null.
    std::shared_ptr<const BitmapFont> getFont(const std::string& fntPath);
    void removeFont(const std::string& fntPath);
    void removeAllFonts();

private:
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace engine
