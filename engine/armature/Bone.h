#pragma once
// A named part of an armature. Exports carry no bones yet, so frame events
// report a null bone; the type exists so that handlers have their signature.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Bone : public Ref {
public:
    explicit Bone(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
