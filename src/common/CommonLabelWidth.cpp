// Text widths given in design points. createWithFont scales its labels by
// size / 70, so a dimension set in the label's own units would wrap at a
// fraction of the panel it is meant to fill (a chat bubble of one letter per
// line, a story box wrapping at a third of its width).

#include "common/Common.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"

void Common::setScreenWidth(engine::Label* label, float width) {
    const float scale = label->getScaleX();
    if (!(scale > 0)) {
        engine::logWarn("Common: label '%s' has scale %g; its width %g is taken as it stands",
                        std::string(label->getString()).c_str(), scale, width);
        label->setDimensions(width, label->getDimensions().height);
        return;
    }
    label->setDimensions(width / scale, label->getDimensions().height);
}
