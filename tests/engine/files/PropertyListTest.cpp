#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <string>

#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/files/LogCapture.h"
#include "tests/engine/files/ScratchFolder.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing_support::LogCapture;
using testing_support::ScratchFolder;

namespace {

ValueMap sampleTree() {
    ValueMap inner{
        {"list",
         Value(ValueVector{Value(1), Value("two"), Value(3.5), Value(ValueMap{{"deep", Value(true)}})})},
        {"empty_map", Value(ValueMap{})},
        {"empty_list", Value(ValueVector{})},
    };
    return ValueMap{
        {"name", Value("Ünïcode 日本語 <&> \"quoted\"")},
        {"count", Value(42)},
        {"negative", Value(-7)},
        {"beyond_32_bits", Value(int64_t{5000000000})},
        {"rate", Value(1234.5)},
        {"tenth", Value(0.1)},
        {"on", Value(true)},
        {"off", Value(false)},
        {"nested", Value(inner)},
        {"10", Value("numbered entries use decimal keys")},
    };
}

std::string xmlToBinary(const std::string& xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(root);
    return binary;
}

std::string randomBytes(size_t count, uint32_t seed) {
    engine::Random::seed(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(engine::Random::next32() & 0xff);
    }
    return bytes;
}

class PropertyListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = files().getAssetRoot();
        files().setAssetRoot(folder.path());
    }
    void TearDown() override { files().setAssetRoot(previousRoot_); }
    static FileUtils& files() { return FileUtils::getInstance(); }

    ScratchFolder folder;

private:
    std::string previousRoot_;
};

TEST_F(PropertyListFiles, XmlWriteAndReadKeepEveryKind) {
    const ValueMap tree = sampleTree();
    ASSERT_TRUE(files().writeValueMapToFile(tree, folder.file("tree.plist")));
    EXPECT_EQ(folder.read("tree.plist").rfind("<?xml", 0), 0u) << "written as an XML property list";

    const ValueMap back = files().getValueMapFromFile("tree.plist");
    EXPECT_EQ(Value(back), Value(tree)) << Value(back).describe();
    EXPECT_EQ(back.at("beyond_32_bits").asInt64(), 5000000000);
    EXPECT_EQ(back.at("tenth").asDouble(), 0.1) << "reals round-trip exactly";
}

TEST_F(PropertyListFiles, BinaryFileReadsLikeItsXmlForm) {
    ASSERT_TRUE(files().writeValueMapToFile(sampleTree(), folder.file("tree.plist")));
    folder.write("tree.bin.plist", xmlToBinary(folder.read("tree.plist")));
    ASSERT_EQ(folder.read("tree.bin.plist").rfind("bplist00", 0), 0u);

    EXPECT_EQ(Value(files().getValueMapFromFile("tree.bin.plist")), Value(sampleTree()));
}

TEST_F(PropertyListFiles, DatesAndDataAreLeftOutAndTheRestKept) {
    folder.write("mixed.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>when</key><date>2024-01-02T03:04:05Z</date>"
                 "<key>blob</key><data>AAEC</data>"
                 "<key>list</key><array><integer>1</integer><data>AAEC</data><string>x</string></array>"
                 "<key>kept</key><string>yes</string>"
                 "</dict></plist>");
    LogCapture log;
    const ValueMap map = files().getValueMapFromFile("mixed.plist");

    EXPECT_EQ(Value(map),
              Value(ValueMap{{"list", Value(ValueVector{Value(1), Value("x")})}, {"kept", Value("yes")}}));
    EXPECT_TRUE(log.problems().empty()) << "skipped kinds are only a debug line";
}

TEST_F(PropertyListFiles, ArrayRootReadsAsVector) {
    folder.write("list.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string><real>2.5</real>"
                 "</array></plist>");
    EXPECT_EQ(Value(files().getValueVectorFromFile("list.plist")),
              Value(ValueVector{Value("a"), Value(2.5)}));
}

// Every damaged input gives an empty container and exactly one log line naming the file.
TEST_F(PropertyListFiles, DamagedFilesGiveEmptyContainerAndOneLogLine) {
    ASSERT_TRUE(files().writeValueMapToFile(sampleTree(), folder.file("good.plist")));
    const std::string xml = folder.read("good.plist");
    const std::string binary = xmlToBinary(xml);
    std::string deep = "<plist version=\"1.0\">";
    for (int i = 0; i < 2000; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 2000; ++i) {
        deep += "</array>";
    }
    deep += "</plist>";

    struct Case {
        const char* name;
        std::string bytes;
        bool wantVector;
    };
    const Case cases[] = {
        {"empty.plist", "", false},
        {"truncated_xml.plist", xml.substr(0, xml.size() / 2), false},
        {"truncated_binary.plist", binary.substr(0, binary.size() * 2 / 3), false},
        {"binary_header_only.plist", "bplist00", false},
        {"random.plist", randomBytes(4096, 7), false},
        {"random_after_xml_header.plist", "<?xml version=\"1.0\"?><plist>" + randomBytes(512, 9), false},
        {"array_root.plist", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>", false},
        {"dict_root_for_vector.plist", xml, true},
        {"scalar_root.plist", "<plist version=\"1.0\"><string>just text</string></plist>", false},
        {"too_deep.plist", deep, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        LogCapture log;
        const bool empty = c.wantVector ? files().getValueVectorFromFile(c.name).empty()
                                        : files().getValueMapFromFile(c.name).empty();
        EXPECT_TRUE(empty);
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(c.name), std::string::npos) << log.problems()[0];
    }
}

TEST_F(PropertyListFiles, MissingFileAndFolderInPlaceOfFileAreLoggedOnce) {
    std::filesystem::create_directory(folder.file("folder.plist"));
    for (const char* name : {"missing.plist", "folder.plist", "/nonexistent/abs.plist"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_TRUE(files().getValueMapFromFile(name).empty());
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find(name), std::string::npos) << log.problems()[0];
    }
}

// Cut at every length and flipped at many places, a file never crashes the reader.
TEST_F(PropertyListFiles, EveryTruncationAndCorruptionIsSurvived) {
    ASSERT_TRUE(files().writeValueMapToFile(sampleTree(), folder.file("good.plist")));
    const std::string xml = folder.read("good.plist");
    const std::string binary = xmlToBinary(xml);
    LogCapture log;
    for (const std::string* source : {&xml, &binary}) {
        for (size_t cut = 0; cut < source->size(); ++cut) {
            ValueMap out;
            FileUtils::parseValueMap(source->substr(0, cut), out);
        }
        engine::Random::seed(11);
        for (int round = 0; round < 300; ++round) {
            std::string damaged = *source;
            for (int flips = 0; flips < 4; ++flips) {
                damaged[engine::Random::next32() % damaged.size()] =
                    static_cast<char>(engine::Random::next32());
            }
            ValueMap out;
            FileUtils::parseValueMap(damaged, out);
        }
    }
    SUCCEED();
}

TEST(PropertyListBytes, ParseValueMapAcceptsOnlyDictionaryBodies) {
    LogCapture log;
    ValueMap out;
    EXPECT_TRUE(FileUtils::parseValueMap(
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>3</integer></dict></plist>",
        out));
    EXPECT_EQ(Value(out), Value(ValueMap{{"a", Value(3)}}));
    EXPECT_TRUE(log.problems().empty());

    out = ValueMap{{"stale", Value(1)}};
    EXPECT_FALSE(FileUtils::parseValueMap("<plist version=\"1.0\"><array/></plist>", out));
    EXPECT_TRUE(out.empty()) << "a refused body leaves no old content behind";
    EXPECT_FALSE(FileUtils::parseValueMap("<html>502 Bad Gateway</html>", out));
    EXPECT_FALSE(FileUtils::parseValueMap(std::string(), out));
    EXPECT_EQ(log.problems().size(), 3u);
}

}  // namespace
