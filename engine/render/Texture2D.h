#pragma once
// A picture known by its path and pixel size. Pixels are not kept: a renderer
// that needs them decodes the file itself.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& path, const Size& pixelSize, bool placeholder);

    const std::string& getPath() const { return path_; }
    const Size& getContentSize() const { return pixelSize_; }
    int getPixelsWide() const { return static_cast<int>(pixelSize_.width); }
    int getPixelsHigh() const { return static_cast<int>(pixelSize_.height); }
    // True when the file was missing or unreadable and a default size stands in.
    bool isPlaceholder() const { return placeholder_; }

    bool init(const std::string& path, const Size& pixelSize, bool placeholder);

private:
    std::string path_;
    Size pixelSize_;
    bool placeholder_ = false;
};

}  // namespace engine
