#pragma once
// The root of a tree the director runs. Its content size is the window size
// at creation; its anchor stays at (0, 0), so it covers the window exactly.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescriptionType() const override { return "Scene"; }
};

}  // namespace engine
