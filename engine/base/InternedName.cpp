#include "engine/base/InternedName.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct NameTable {
    std::mutex mutex;
    // Nodes of an unordered set never move, so references to the names stay valid.
    std::unordered_set<std::string, NameHash, std::equal_to<>> names;
};

NameTable& table() {
    // Never destroyed: sprites destroyed during exit still read their names.
    static NameTable* names = new NameTable();
    return *names;
}
}  // namespace

const std::string& internedName(std::string_view name) {
    static const std::string* const empty = new std::string();
    if (name.empty()) {
        return *empty;
    }
    NameTable& names = table();
    std::lock_guard<std::mutex> lock(names.mutex);
    auto found = names.names.find(name);
    if (found == names.names.end()) {
        found = names.names.emplace(name).first;
    }
    return *found;
}

}  // namespace engine
