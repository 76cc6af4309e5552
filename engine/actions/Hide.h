#pragma once
// Makes the target invisible.

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }

protected:
    void perform() override;
};

}  // namespace engine
