/*
 * Decides from the raw bytes whether a property list may be handed to the parser, without building
 * its tree. The check limits the file size first and then goes by the leading magic. Binary input
 * is walked by BinaryGraph, which validates the trailer, then follows references from the top
 * object and totals nodes and levels as if shared objects were written out in full. Other input is
 * taken as XML and scanned for container tags. Each refusal fills in the error text.
 */
#include "engine/files/PropertyListBudget.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr char BINARY_MAGIC[] = "bplist00";
// Leaves out the terminating zero of the literal, which is not part of the file.
constexpr size_t BINARY_MAGIC_SIZE = 8;
constexpr size_t TRAILER_SIZE = 32;

// Reads at most 8 bytes without losing the high ones; 0x01 0x02 gives 258. It checks no bounds, so
// callers must have proved that the range lies inside the data.
uint64_t readBigEndian(const unsigned char* p, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// The expanded size of the object graph of a binary property list, walked
// from its top object with every object's subtree counted once.
class BinaryGraph {
public:
    // Keeps a pointer into the string, which has to outlive the graph.
    explicit BinaryGraph(const std::string& bytes)
        : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

    bool check(std::string& error) {
        // Guarantees that the trailer can be read and that the subtraction for its position does
        // not wrap.
        if (size_ < BINARY_MAGIC_SIZE + TRAILER_SIZE) {
            error = "the binary property list is truncated";
            return false;
        }
        const unsigned char* trailer = data_ + size_ - TRAILER_SIZE;
        offsetSize_ = trailer[6];
        refSize_ = trailer[7];
        const uint64_t objectCount = readBigEndian(trailer + 8, 8);
        const uint64_t topObject = readBigEndian(trailer + 16, 8);
        const uint64_t tableOffset = readBigEndian(trailer + 24, 8);
        const uint64_t tableEnd = size_ - TRAILER_SIZE;
        // The order matters: the entry size is known to be nonzero before the division, and the
        // table offset to be no larger than its end before the subtraction. Dividing instead of
        // multiplying keeps a huge object count from overflowing. With 100 bytes of table space
        // and 2-byte entries, 50 objects pass and 51 do not.
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || objectCount == 0 ||
            topObject >= objectCount || tableOffset < BINARY_MAGIC_SIZE || tableOffset > tableEnd ||
            objectCount > (tableEnd - tableOffset) / offsetSize_) {
            error = "the binary property list has a damaged trailer or offset table";
            return false;
        }
        // Every object read is at least one node.
        if (objectCount > PropertyListBudget::MAX_NODES) {
            error = "it holds more than " + std::to_string(PropertyListBudget::MAX_NODES) + " objects";
            return false;
        }
        tableOffset_ = tableOffset;
        // One entry per object, allocated only after the count has passed both limits. The vector
        // is not resized during the walk, so references into it stay valid across the recursion.
        objects_.assign(objectCount, Entry{});
        uint64_t nodes = 0;
        int height = 0;
        return visit(topObject, 0, nodes, height, error);
    }

private:
    struct Entry {
        // NEW has not been reached, ON_PATH is an ancestor of the object being visited, and DONE
        // has final totals that can be reused.
        enum State : uint8_t { NEW, ON_PATH, DONE } state = NEW;
        int16_t height = 0;  // levels below the object, at most MAX_DEPTH
        uint32_t nodes = 0;  // nodes of its expanded subtree, at most MAX_NODES
    };

    bool objectOffset(uint64_t object, uint64_t& offset) const {
        offset = readBigEndian(data_ + tableOffset_ + object * offsetSize_, offsetSize_);
        // An object has to start after the magic and before the offset table, so its marker byte
        // can be read without another check.
        return offset >= BINARY_MAGIC_SIZE && offset < tableOffset_;
    }

    // The element count of a container at `offset` (its marker's low nibble,
    // or the integer that follows it) and where its references start.
    bool containerCount(uint64_t offset, uint64_t& count, uint64_t& refs) const {
        const unsigned char marker = data_[offset];
        count = marker & 0x0f;
        refs = offset + 1;
        // Counts up to 14 sit in the marker itself; 15 says that an integer object with the real
        // count follows.
        if (count != 0x0f) {
            return true;
        }
        if (refs >= tableOffset_ || (data_[refs] & 0xf0) != 0x10) {
            return false;
        }
        // The low nibble is a power of two: 0 to 3 mean 1, 2, 4 or 8 bytes, and anything larger is
        // refused. A marker 0xaf followed by 0x10 0x14 announces 20 elements, with the references
        // starting 3 bytes after the marker.
        const size_t intSize = size_t{1} << (data_[refs] & 0x0f);
        if (intSize > 8 || refs + 1 + intSize > tableOffset_) {
            return false;
        }
        count = readBigEndian(data_ + refs + 1, intSize);
        refs += 1 + intSize;
        return true;
    }

    // Computes the expanded size and height of one object. Siblings sharing a child each add its
    // full size: a leaf counts 1, an array naming it ten times 11, and an array naming that array
    // ten times 111.
    bool visit(uint64_t object, int depth, uint64_t& nodes, int& height, std::string& error) {
        if (depth > PropertyListBudget::MAX_DEPTH) {
            error = "it nests deeper than " + std::to_string(PropertyListBudget::MAX_DEPTH) + " levels";
            return false;
        }
        Entry& seen = objects_[object];
        // The totals are reused without descending again, so the work grows with the references in
        // the file, not with the expanded tree. The depth still has to be tested, since the same
        // object may now hang lower than on its first visit.
        if (seen.state == Entry::DONE) {
            nodes = seen.nodes;
            height = seen.height;
            return fitsDepth(depth, height, error);
        }
        if (seen.state == Entry::ON_PATH) {
            error = "an object of the binary property list contains itself";
            return false;
        }
        uint64_t offset = 0;
        if (!objectOffset(object, offset)) {
            error = "the binary property list has an object outside its data";
            return false;
        }
        const unsigned char kind = data_[offset] & 0xf0;
        nodes = 1;
        height = 0;
        // Only these kinds have references to follow; any other object counts as a single node of
        // height 0.
        if (kind == 0xa0 || kind == 0xc0 || kind == 0xd0) {
            uint64_t count = 0;
            uint64_t refs = 0;
            // A dictionary holds its keys' references, then its values'.
            if (!containerCount(offset, count, refs) || count > tableOffset_ ||
                (kind == 0xd0 && count > tableOffset_ / 2)) {
                error = "the binary property list has a damaged container";
                return false;
            }
            // Cannot overflow, as the count of a dictionary was limited to half the table offset
            // above.
            const uint64_t refCount = kind == 0xd0 ? count * 2 : count;
            if (refCount > (tableOffset_ - refs) / refSize_) {
                error = "the binary property list has a container running past its data";
                return false;
            }
            // Marked before the children are visited, so a reference back to this object is
            // reported as a cycle instead of recursing until the depth limit.
            objects_[object].state = Entry::ON_PATH;
            for (uint64_t i = 0; i < refCount; ++i) {
                const uint64_t child = readBigEndian(data_ + refs + i * refSize_, refSize_);
                // The index comes straight from the file and must be proved valid before visit
                // uses it on the entries.
                if (child >= objects_.size()) {
                    error = "the binary property list refers to a missing object";
                    return false;
                }
                uint64_t childNodes = 0;
                int childHeight = 0;
                if (!visit(child, depth + 1, childNodes, childHeight, error)) {
                    return false;
                }
                nodes += childNodes;
                height = std::max(height, childHeight + 1);
                // Tested after each child, so the sum stops growing right past the limit and the
                // final total fits the 32-bit field.
                if (nodes > PropertyListBudget::MAX_NODES) {
                    error = "it would expand to more than " + std::to_string(PropertyListBudget::MAX_NODES) +
                            " nodes (objects shared by many references)";
                    return false;
                }
            }
        }
        Entry& done = objects_[object];
        done.state = Entry::DONE;
        done.nodes = static_cast<uint32_t>(nodes);
        done.height = static_cast<int16_t>(height);
        return true;
    }

    static bool fitsDepth(int depth, int height, std::string& error) {
        // An object of height 3 placed at depth 5 has its deepest node at depth 8, and that sum is
        // what the limit applies to.
        if (depth + height > PropertyListBudget::MAX_DEPTH) {
            error = "it nests deeper than " + std::to_string(PropertyListBudget::MAX_DEPTH) + " levels";
            return false;
        }
        return true;
    }

    const unsigned char* data_;
    size_t size_;
    size_t offsetSize_ = 0;
    size_t refSize_ = 0;
    uint64_t tableOffset_ = 0;
    std::vector<Entry> objects_;
};

// The position may equal the length of the text, which compares as no match; past the end compare
// would throw. The scan keeps to this by looking behind a '/' only after finding one.
bool startsWith(const std::string& text, size_t at, const char* word) {
    return text.compare(at, std::strlen(word), word) == 0;
}

// The deepest nesting of <array> and <dict> elements; an empty element
// ("<array/>") opens nothing.
bool checkXmlDepth(const std::string& bytes, std::string& error) {
    int depth = 0;
    // Visits each '<' in turn. In "<dict><array/></dict>" the depth goes to 1, stays there for the
    // empty array and returns to 0.
    for (size_t at = bytes.find('<'); at != std::string::npos; at = bytes.find('<', at + 1)) {
        const bool closing = startsWith(bytes, at + 1, "/");
        const size_t name = at + (closing ? 2 : 1);
        const bool container = startsWith(bytes, name, "array") || startsWith(bytes, name, "dict");
        if (!container) {
            continue;
        }
        const size_t end = bytes.find('>', name);
        // An unfinished tag ends the scan without an error; judging the syntax is left to the
        // parser.
        if (end == std::string::npos) {
            break;
        }
        if (closing) {
            // Held at zero, because surplus closing tags would otherwise push the depth negative
            // and give later elements extra levels.
            depth = std::max(0, depth - 1);
        } else if (bytes[end - 1] != '/' && ++depth > PropertyListBudget::MAX_DEPTH) {
            error = "it nests deeper than " + std::to_string(PropertyListBudget::MAX_DEPTH) + " levels";
            return false;
        }
    }
    return true;
}

}  // namespace

bool PropertyListBudget::check(const std::string& bytes, std::string& error) {
    if (bytes.size() > MAX_BYTES) {
        error = "the file is larger than " + std::to_string(MAX_BYTES >> 20) + " MB";
        return false;
    }
    // Input shorter than the magic simply compares unequal and takes the XML path.
    if (bytes.compare(0, BINARY_MAGIC_SIZE, BINARY_MAGIC) == 0) {
        return BinaryGraph(bytes).check(error);
    }
    return checkXmlDepth(bytes, error);
}

}  // namespace engine
