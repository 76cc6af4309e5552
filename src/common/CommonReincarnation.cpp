// Starting over with a permanent production bonus.

#include "common/Common.h"

void Common::reincarnation(engine::Ref*) {}  // comes with the record scene's reincarnation
