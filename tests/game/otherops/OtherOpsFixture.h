#pragma once
// The other operations' tests run on the launched shop scene of the dialog
// tests, whose debug log gives back the pages handed to the host (no host
// runs in the tests).

#include <string>

#include "../moredialogs/MoreDialogFixture.h"
#include "engine/files/FileUtils.h"

class OtherOpsTest : public MoreDialogTest {
protected:
    static std::string writablePath(const std::string& name) {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
};
