#pragma once
// Makes the target visible.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }

protected:
    void perform() override;
};

}  // namespace engine
