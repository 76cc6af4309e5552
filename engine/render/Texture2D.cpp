/*
 * Stores the path, pixel size and placeholder flag just as create receives them; no file is opened
 * and no value is checked.
 */
#include "engine/render/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& path, const Size& pixelSize, bool placeholder) {
    return createAutoreleased<Texture2D>(path, pixelSize, placeholder);
}

bool Texture2D::init(const std::string& path, const Size& pixelSize, bool placeholder) {
    path_ = path;
    pixelSize_ = pixelSize;
    placeholder_ = placeholder;
    return true;
}

}  // namespace engine
