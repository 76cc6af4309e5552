#pragma once
// A look at property-list bytes before libplist parses them. A binary
// property list may name one object from many places: libplist copies the
// object for every reference, so a few hundred bytes of arrays that share
// their elements grow into billions of nodes. The check counts the tree as it
// would be expanded (each object once, memoised) and refuses it when it holds
// more nodes, or nests deeper, than any file the game reads; XML bytes are
// checked for their nesting only (each node costs bytes there).

#include <cstddef>
#include <string>

namespace engine {

class PropertyListBudget {
public:
    // Far above the largest table or sprite sheet (a few thousand nodes).
    static constexpr size_t MAX_NODES = 250000;
    static constexpr int MAX_DEPTH = 256;
    static constexpr size_t MAX_BYTES = 64u << 20;

    // True when the bytes may be handed to libplist; false with `error`
    // telling why not. Bytes that are no property list at all pass: libplist
    // refuses them itself.
    static bool check(const std::string& bytes, std::string& error);
};

}  // namespace engine
