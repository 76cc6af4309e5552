#pragma once
// A picture of node trees drawn off screen, kept as pixels and saved as a
// PNG with alpha.
//
//     target->begin();
//     target->visit(node);   // as many trees as needed, in drawing order
//     target->end();         // now the pixels are there
//     target->saveToFile("picture.png");
//
// The picture has width x height pixels, one per design point: a tree lands
// where its own transform puts it, with (0, 0) at the picture's bottom-left
// corner (a running scene drawn into a window-sized target is the window).
// What no node covers stays transparent. Every begin starts a fresh picture.
//
// The pixels come from the software renderer the desktop screenshots use,
// so this works without a window or a display. A build without SDL2 has no
// such renderer: the first end() says so in the log, and nothing is ever
// drawn or saved.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

class RenderTexture : public Ref {
public:
    // Null (with a log line) for a size of no pixels or one too large.
    static RenderTexture* create(int width, int height);
    // False in a build without the software renderer.
    static bool canMakePixels();

    RenderTexture();
    ~RenderTexture() override;
    bool init(int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    void begin();
    // Draws the node and its visible descendants as a root: its parents'
    // transforms do not apply. Only between begin and end.
    void visit(Node* node);
    void end();

    // True once end() has made pixels.
    bool hasPixels() const;
    // The pixel at (x, y) counted from the top left, as the PNG stores it;
    // transparent black outside the picture or without pixels.
    Color4B getPixel(int x, int y) const;
    // A name without a leading '/' lands in the writable folder. The file is
    // replaced whole (temporary file and rename). False, with a log line,
    // when there are no pixels or the file cannot be written.
    bool saveToFile(const std::string& name) const;

private:
    struct Picture;
    std::unique_ptr<Picture> picture_;
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
};

}  // namespace engine
