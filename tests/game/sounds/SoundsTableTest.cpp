/*
 * Tests how sound ids are resolved through sounds.plist and what playing a sound leaves in the
 * saved store. The first tests read the shipped table directly, then swap in a table of their own
 * to show that a changed file takes effect on the next call. A parameterized suite feeds broken
 * tables to the music and effect calls and expects log lines instead of sound. A second one runs a
 * play or stop operation, reopens the store and compares the value read back with the one held
 * before.
 */
#include "SoundsFixture.h"
#include "core/Sounds.h"

namespace {

using engine::AudioEngine;

class SoundsTableTest : public SoundsFixture {};

TEST_F(SoundsTableTest, ShippedTableNamesAFileForEveryIdTheGameUses) {
    // No assets of the test's own are set up here, so this reads the real table and the loop
    // checks real files.
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile("sounds.plist");
    for (int id : {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 25, 26, 27, 28}) {
        SCOPED_TRACE(id);
        const auto entry = table.find(std::to_string(id));
        // Must be an ASSERT, because the iterator is dereferenced below. The first missing id
        // therefore ends the test, and the trace names it.
        ASSERT_NE(entry, table.end());
        EXPECT_EQ(entry->second.getType(), engine::Value::Type::String);
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(entry->second.asString()));
    }
}

TEST_F(SoundsTableTest, TableIsReadAnewOnEveryCall) {
    const auto assets = useOwnAssets();
    writeFile(assets / "sounds/a.wav", "RIFF");
    writeFile(assets / "sounds/b.wav", "RIFF");
    writeFile(assets / "sounds.plist", plistOf("<key>21</key><string>sounds/a.wav</string>"));
    Sounds::playSE(21);
    // Same id, new path: a table cached from the first call would make the second record say a.wav
    // again.
    writeFile(assets / "sounds.plist", plistOf("<key>21</key><string>sounds/b.wav</string>"));
    Sounds::playSE(21);

    const auto& record = AudioEngine::getRecord();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].path, (assets / "sounds/a.wav").string());
    EXPECT_EQ(record[1].path, (assets / "sounds/b.wav").string());
}

struct BadEntry {
    const char* name;
    const char* table;  // the sounds.plist text
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadEntry. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadEntry& entry, std::ostream* out) {
    *out << entry.name;
}

class SoundsBadTableTest : public SoundsFixture, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(SoundsBadTableTest, BadEntryIsLoggedAndPlaysNothing) {
    const auto assets = useOwnAssets();
    writeFile(assets / "sounds.plist", GetParam().table);

    Sounds::playBgm(1, true);
    Sounds::playSE(21);

    // The music call gets as far as setting the volume, and that is the one audio call expected
    // from both plays. No handle may be stored under the effect's id either.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetMusicVolume}));
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(savedInt("play_bgm_id"), -1);
    EXPECT_FALSE(saved()->hasKey("21"));
    EXPECT_TRUE(loggedLineContaining("id 1"));
    EXPECT_TRUE(loggedLineContaining("id 21"));
}

// Both ids are bad in each table, so a single case covers the music path (1) and the effect path
// (21). The names become part of the test names and must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, SoundsBadTableTest,
    ::testing::Values(BadEntry{"FileNotInAssets",
                               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                               "<key>1</key><string>sounds/gone.wav</string>"
                               "<key>21</key><string>sounds/gone.wav</string></dict></plist>"},
                      BadEntry{"NotAText",
                               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                               "<key>1</key><integer>4</integer><key>21</key><dict/></dict></plist>"},
                      BadEntry{"EmptyText",
                               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                               "<key>1</key><string></string><key>21</key><string></string></dict></plist>"},
                      BadEntry{"DamagedFile",
                               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><str"},
                      BadEntry{"NoFile", ""}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.name); });

// Each operation must leave its writes on disk before it returns.
struct WriteCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*operation)();
    const char* key;
    // When true, `value` is ignored: PlaySe only needs a number above 0 under "26", since the
    // handle itself is not predictable here.
    bool expectHandle;  // else the value must equal `value`
    int value;
};
void PrintTo(const WriteCase& entry, std::ostream* out) {
    *out << entry.name;
}

class SoundsFlushTest : public SoundsFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SoundsFlushTest, WritesAreFlushedBeforeTheOperationReturns) {
    const WriteCase& c = GetParam();
    save("play_bgm_id", 0);
    // Counted after the seeding save, so that a flush made by the setup cannot pass for one made
    // by the operation.
    const uint64_t flushesBefore = saved()->getFlushRequestCount();
    c.operation();
    EXPECT_GT(saved()->getFlushRequestCount(), flushesBefore);
    // Read before the store is reopened. Equality afterwards shows that the value came back from
    // disk and was not just held in memory.
    const int inMemory = savedInt(c.key);
    reopenStore();
    EXPECT_EQ(savedInt(c.key), inMemory);
    if (c.expectHandle) {
        EXPECT_GT(savedInt(c.key), 0);
    } else {
        EXPECT_EQ(savedInt(c.key), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoundsFlushTest,
    ::testing::Values(WriteCase{"PlayBgm", [] { Sounds::playBgm(3, true); }, "play_bgm_id", false, 3},
                      WriteCase{"SwitchBgm",
                                [] {
                                    Sounds::playBgm(3, true);
                                    Sounds::playBgm(5, true);
                                },
                                "play_bgm_id", false, 5},
                      WriteCase{"StopBgm",
                                [] {
                                    // Music has to be started first, so that the stored id goes
                                    // from 3 to 0. With the seeded 0 alone, a stop that wrote
                                    // nothing would give the same value.
                                    Sounds::playBgm(3, true);
                                    Sounds::stopBgm();
                                },
                                "play_bgm_id", false, 0},
                      WriteCase{"PlaySe", [] { Sounds::playSE(26); }, "26", true, 0},
                      WriteCase{"PlayLoopSe", [] { Sounds::playSE(27, true); }, "27", true, 0}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

}  // namespace
