#pragma once
// Reads the text of an armature export (schema in ArmatureDataManager.h).
// All or nothing: any fault leaves `out` empty and describes the first one.

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureExportParser {
public:
    static bool parse(const std::string& text, std::vector<ArmatureData>& out, std::string& error);
};

}  // namespace engine
