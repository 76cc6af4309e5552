#pragma once
// Pictures of what the director last drew. The frame is drawn again off
// screen from its quads, so screenshots work the same with a window, without
// one, and with no display at all.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class GLView;

// The quads and window size of the director's last finished frame: from the
// desktop backend when it draws, else from the headless one.
const std::vector<Quad>& lastDrawnQuads(Size& windowSize);

// Draws `quads` at `pixelSize` through the view's mapping (null: the
// director's view) and writes a PNG.
bool writeQuadsAsPng(const std::vector<Quad>& quads, const Size& windowSize, const GLView* view,
                     const Size& pixelSize, const std::string& path, std::string& error);

// The director's last frame at the view's frame size (the window size when
// there is no view), as a PNG at `path`.
bool saveScreenshot(const std::string& path, std::string& error);

}  // namespace engine
