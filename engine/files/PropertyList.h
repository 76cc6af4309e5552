#pragma once
// Conversion between property-list bytes (XML or binary, through libplist)
// and the engine's variant tree.

#include <string>

#include "engine/base/Value.h"
#include "engine/files/PropertyListBudget.h"

namespace engine {

class PropertyList {
public:
    // Deeper trees are refused: nothing the game reads nests like that, and a
    // damaged or hostile file must not exhaust the stack.
    static constexpr int MAX_DEPTH = PropertyListBudget::MAX_DEPTH;

    // Parses XML or binary bytes into `out` (a Map or a Vector root, or any
    // scalar). False with `error` telling what is wrong when the bytes are no
    // property list, or when it would grow past PropertyListBudget (checked
    // before libplist sees it). Dates, data and uids have no variant kind: they are left
    // out with a debug line.
    static bool parse(const std::string& bytes, Value& out, std::string& error);

    // The XML form of a map; null values are left out.
    static std::string toXml(const ValueMap& map);
};

}  // namespace engine
