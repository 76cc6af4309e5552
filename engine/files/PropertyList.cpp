/*
 * Turns property-list bytes into a Value tree and a map back into XML, with libplist in between.
 * Parsing goes through the budget check, then libplist, then convert, which recurses through
 * convertDict and convertArray and passes the depth along. Writing goes the other way through
 * toNode. The root node owns its whole libplist tree, and PlistPtr frees it, so items taken from a
 * container are borrowed and must not be freed. Strings, keys and iterators from libplist are
 * separate allocations, released with free.
 */
#include "engine/files/PropertyList.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/PropertyListBudget.h"

namespace engine {
namespace {

struct PlistDeleter {
    void operator()(void* node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

struct MallocDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Serves the debug lines only; isSupported decides what is kept.
const char* unsupportedKindName(plist_type type) {
    switch (type) {
        case PLIST_DATE:
            return "date";
        case PLIST_DATA:
            return "data";
        case PLIST_UID:
            return "uid";
        default:
            return "unknown";
    }
}

// Has to list the same kinds that convert handles: a kind missing here is dropped from containers,
// and one missing in convert would turn into a null value.
bool isSupported(plist_type type) {
    switch (type) {
        case PLIST_BOOLEAN:
        case PLIST_UINT:
        case PLIST_REAL:
        case PLIST_STRING:
        case PLIST_ARRAY:
        case PLIST_DICT:
            return true;
        default:
            return false;
    }
}

Value integerValue(plist_t node) {
    uint64_t raw = 0;
    plist_get_uint_val(node, &raw);
    // libplist keeps negative integers as their two's complement bit pattern.
    const auto value = static_cast<int64_t>(raw);
    // Values in the range of int become an int Value and larger ones keep 64 bits. The pattern
    // 0xFFFFFFFFFFFFFFFB reads as -5 and fits; 3000000000 is above 2147483647 and stays 64-bit.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        return Value(static_cast<int>(value));
    }
    return Value(value);
}

Value stringValue(plist_t node) {
    char* raw = nullptr;
    plist_get_string_val(node, &raw);
    // libplist allocates the text for the caller, so it is owned here while being copied. A null
    // result gives empty text.
    std::unique_ptr<char, MallocDeleter> owned(raw);
    return Value(std::string(raw ? raw : ""));
}

// Returns false only when the tree nests deeper than allowed.
bool convert(plist_t node, Value& out, int depth);

bool convertDict(plist_t node, Value& out, int depth) {
    ValueMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    // Frees the iterator on every exit, including the early return when a child nests too deep.
    std::unique_ptr<void, MallocDeleter> ownedIter(iter);
    while (iter) {
        char* rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &rawKey, &item);
        std::unique_ptr<char, MallocDeleter> key(rawKey);
        // A null key is how libplist signals the end of the dictionary. The key is owned anew in
        // each round, while the item still belongs to the dictionary.
        if (!rawKey) {
            break;
        }
        const plist_type type = plist_get_node_type(item);
        // An unsupported value is skipped with its key, so a lookup finds nothing there instead of
        // a null entry.
        if (!isSupported(type)) {
            logDebug("property list: key '%s' holds a %s value, left out", rawKey, unsupportedKindName(type));
            continue;
        }
        Value child;
        if (!convert(item, child, depth + 1)) {
            return false;
        }
        map.emplace(rawKey, std::move(child));
    }
    out = Value(std::move(map));
    return true;
}

bool convertArray(plist_t node, Value& out, int depth) {
    ValueVector vector;
    const uint32_t size = plist_array_get_size(node);
    vector.reserve(size);
    for (uint32_t i = 0; i < size; ++i) {
        plist_t item = plist_array_get_item(node, i);
        const plist_type type = plist_get_node_type(item);
        // Skipping closes the gap, so later elements move down: of a string, a date and a number,
        // the number ends up at index 1, not 2.
        if (!isSupported(type)) {
            logDebug("property list: array element %u is a %s value, left out", i, unsupportedKindName(type));
            continue;
        }
        Value child;
        if (!convert(item, child, depth + 1)) {
            return false;
        }
        vector.push_back(std::move(child));
    }
    out = Value(std::move(vector));
    return true;
}

bool convert(plist_t node, Value& out, int depth) {
    // The root is at depth 0 and each container adds one. The check stands before any descent, so
    // it bounds the recursion of all three convert functions.
    if (depth > PropertyList::MAX_DEPTH) {
        return false;
    }
    switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return convertDict(node, out, depth);
        case PLIST_ARRAY:
            return convertArray(node, out, depth);
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            out = Value(flag != 0);
            return true;
        }
        case PLIST_UINT:
            out = integerValue(node);
            return true;
        case PLIST_REAL: {
            double real = 0.0;
            plist_get_real_val(node, &real);
            out = Value(real);
            return true;
        }
        case PLIST_STRING:
            out = stringValue(node);
            return true;
        // Only a root can get here, because containers filter their items with isSupported first.
        // A date as root therefore parses successfully as a null Value, and callers find out from
        // its type.
        default:
            out = Value();
            return true;
    }
}

// Returns a node the caller owns, or null for a null value. Appending to an array or setting a
// dictionary item hands the child over to the container, so freeing the root frees everything
// below it.
plist_t toNode(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Bool:
            return plist_new_bool(value.asBool() ? 1 : 0);
        case Value::Type::Int:
            return plist_new_uint(static_cast<uint64_t>(value.asInt64()));
        case Value::Type::Double:
            return plist_new_real(value.asDouble());
        case Value::Type::String:
            return plist_new_string(value.asString().c_str());
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const Value& item : value.asValueVector()) {
                // A null item has no node and is left out, which shortens the array.
                if (plist_t child = toNode(item)) {
                    plist_array_append_item(array, child);
                }
            }
            return array;
        }
        case Value::Type::Map: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.asValueMap()) {
                if (plist_t child = toNode(item)) {
                    plist_dict_set_item(dict, key.c_str(), child);
                }
            }
            return dict;
        }
        case Value::Type::Null:
            break;
    }
    return nullptr;
}

}  // namespace

bool PropertyList::parse(const std::string& bytes, Value& out, std::string& error) {
    // Cleared first, so a failed parse cannot leave an earlier tree in the output.
    out = Value();
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    // Must come before plist_from_memory: it rejects oversized or too deeply nested input before
    // libplist builds a tree from it, and it caps the size that is narrowed to 32 bits below.
    if (!PropertyListBudget::check(bytes, error)) {
        return false;
    }
    plist_t raw = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
    PlistPtr root(raw);
    if (!root) {
        error = "it is no valid property list (damaged or truncated)";
        return false;
    }
    if (!convert(root.get(), out, 0)) {
        out = Value();
        error = "it nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return false;
    }
    return true;
}

std::string PropertyList::toXml(const ValueMap& map) {
    PlistPtr root(toNode(Value(map)));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    // Copied with its explicit length before the libplist buffer is released on the next line.
    std::string text = xml ? std::string(xml, length) : std::string();
    plist_to_xml_free(xml);
    return text;
}

}  // namespace engine
