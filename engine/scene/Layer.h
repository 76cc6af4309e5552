#pragma once
// A full-window container that game layers derive from. Its content size is
// the window size at creation; touches are handled by listeners, not here.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getDescriptionType() const override { return "Layer"; }
};

}  // namespace engine
