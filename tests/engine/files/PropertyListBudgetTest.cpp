#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "tests/engine/files/LogCapture.h"
#include "tests/engine/files/ScratchFolder.h"

using engine::FileUtils;
using engine::PropertyList;
using engine::Value;
using engine::ValueVector;
using testing_support::LogCapture;
using testing_support::ScratchFolder;

namespace {

// Binary property lists written object by object, so that tests can make
// objects share elements (or contain themselves) the way no writer would.
class BinaryPlist {
public:
    // An array of references to the objects numbered `elements`.
    size_t array(const std::vector<uint16_t>& elements) {
        std::string object(1, static_cast<char>(0xa0 | std::min<size_t>(elements.size(), 0x0f)));
        if (elements.size() >= 0x0f) {
            object += '\x11';  // a two-byte integer count follows
            object += static_cast<char>(elements.size() >> 8);
            object += static_cast<char>(elements.size() & 0xff);
        }
        for (uint16_t element : elements) {
            object += static_cast<char>(element >> 8);
            object += static_cast<char>(element & 0xff);
        }
        objects_.push_back(object);
        return objects_.size() - 1;
    }
    size_t text(const std::string& ascii) {
        objects_.push_back(std::string(1, static_cast<char>(0x50 | ascii.size())) + ascii);
        return objects_.size() - 1;
    }
    // Two-byte offsets and references: enough for every file here.
    std::string bytes() const {
        std::string out = "bplist00";
        std::vector<size_t> offsets;
        for (const std::string& object : objects_) {
            offsets.push_back(out.size());
            out += object;
        }
        const size_t table = out.size();
        for (size_t offset : offsets) {
            out += static_cast<char>(offset >> 8);
            out += static_cast<char>(offset & 0xff);
        }
        std::string trailer(32, '\0');
        trailer[6] = 2;
        trailer[7] = 2;
        putBigEndian(trailer, 8, objects_.size());
        putBigEndian(trailer, 24, table);
        return out + trailer;
    }

private:
    static void putBigEndian(std::string& out, size_t at, uint64_t value) {
        for (int i = 7; i >= 0; --i, value >>= 8) {
            out[at + static_cast<size_t>(i)] = static_cast<char>(value & 0xff);
        }
    }
    std::vector<std::string> objects_;
};

// `levels` arrays, each holding `width` references to the next one: a few
// hundred bytes that name width^levels leaves.
std::string sharedArrays(int levels, int width) {
    BinaryPlist plist;
    for (int level = 0; level < levels; ++level) {
        plist.array(std::vector<uint16_t>(static_cast<size_t>(width), static_cast<uint16_t>(level + 1)));
    }
    plist.text("leaf");
    return plist.bytes();
}

size_t countLeaves(const Value& value) {
    if (value.getType() != Value::Type::Vector) {
        return 1;
    }
    size_t leaves = 0;
    for (const Value& item : value.asValueVector()) {
        leaves += countLeaves(item);
    }
    return leaves;
}

}  // namespace

// Shared elements are legitimate while the expanded tree stays small: they
// read as copies.
TEST(PropertyListBudget, SharedElementsWithinTheBudgetReadAsCopies) {
    Value root;
    std::string error;
    ASSERT_TRUE(PropertyList::parse(sharedArrays(10, 2), root, error)) << error;
    EXPECT_EQ(countLeaves(root), 1024u);
    EXPECT_EQ(root.asValueVector()[1].asValueVector()[0].getType(), Value::Type::Vector);
}

// Files that would grow without bound inside libplist, or never end, are
// refused before it sees them, each with a log line naming the file.
TEST(PropertyListBudget, ExpansionBombsCyclesAndDeepChainsAreRefusedWithALogLine) {
    BinaryPlist cycle;
    cycle.array({1});
    cycle.array({0});
    BinaryPlist chain;
    for (int level = 0; level < 300; ++level) {
        chain.array({static_cast<uint16_t>(level + 1)});
    }
    chain.text("end");
    BinaryPlist missing;
    missing.array({7});

    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"doubling_bomb.plist", sharedArrays(40, 2), "nodes"},
        {"wide_bomb.plist", sharedArrays(12, 200), "nodes"},
        {"cycle.plist", cycle.bytes(), "itself"},
        {"deep_chain.plist", chain.bytes(), "deeper"},
        {"missing_element.plist", missing.bytes(), "missing object"},
    };
    ScratchFolder folder;
    FileUtils& files = FileUtils::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        LogCapture log;
        EXPECT_TRUE(files.getValueMapFromFile(folder.file(c.name)).empty());
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(c.name), std::string::npos) << log.problems()[0];
        EXPECT_NE(log.problems()[0].find(c.reason), std::string::npos) << log.problems()[0];
    }
}
