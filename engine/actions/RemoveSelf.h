#pragma once
// Removes the target from its parent (with cleanup unless told otherwise).

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }

protected:
    void perform() override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    bool cleanup_;
};

}  // namespace engine
