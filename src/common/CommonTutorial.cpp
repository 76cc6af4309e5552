// The tutorial pages. Until they exist, opening a page shows nothing.

#include "common/Common.h"
#include "engine/base/Log.h"

void Common::createTutorialDialog(int page) {
    engine::logDebug("Common::createTutorialDialog: page %d not shown (no tutorial pages yet)", page);
}
