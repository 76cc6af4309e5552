// A disk with little or no room: the save is still read, nothing is lost,
// and saving picks up again as soon as there is room.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/files/LogCapture.h"
#include "tests/faults/storage/FaultVfs.h"
#include "tests/faults/storage/FaultVfsStoreFixture.h"

using faults::FaultVfs;
using testing_support::DirectConnection;
using testing_support::FaultVfsStoreFixture;
using testing_support::LogCapture;

namespace {

// Both tests write the save while there is room and set the limit afterwards, so it is the session
// that runs short and not the setup.
class SmallDisk : public FaultVfsStoreFixture {
protected:
    // A save after the tutorial with 132 keys, as the game leaves it.
    void writeSave() {
        store().setBoolForKey("tutorial_end", true);
        store().setIntegerForKey("class01_count", 12);
        store().setStringForKey("tap_count", "0");
        // With the three named keys above, these 129 make the 132.
        for (int i = 0; i < 129; ++i) {
            store().setIntegerForKey(("key_" + std::to_string(i)).c_str(), i);
        }
        // Flushed before the reopen, so the test starts from a save in the file and a flush count
        // of 0.
        store().flush();
        reopen();
    }

    // Counts lines and not occurrences: a line that holds `part` twice still adds one.
    size_t linesContaining(const LogCapture& log, const std::string& part) {
        size_t found = 0;
        for (const std::string& line : log.problems()) {
            found += line.find(part) != std::string::npos ? 1 : 0;
        }
        return found;
    }
};

TEST_F(SmallDisk, FullDiskAtLaunchStillReadsTheSaveAndWritesOnceThereIsRoom) {
    writeSave();
    // Not a byte more than the save holds now.
    FaultVfs::limitSpace(folder.path(), static_cast<int64_t>(folder.read("savedata.sqlite").size()));
    LogCapture log;

    EXPECT_EQ(store().getIntegerForKey("class01_count"), 12) << "the save is read on a full disk";
    EXPECT_TRUE(store().getBoolForKey("tutorial_end"));
    EXPECT_FALSE(store().hasUnreadSave());
    // Each tap replaces the value before it, so after twenty failed flushes only "20" is waiting.
    // The failures must add up to no flush counted and one line logged, not twenty.
    for (int tap = 1; tap <= 20; ++tap) {
        store().setStringForKey("tap_count", std::to_string(tap));
        store().flush();
    }
    EXPECT_EQ(store().getFlushCount(), 0u);
    EXPECT_EQ(linesContaining(log, "flush failed (the disk is full)"), 1u) << "the log says so once";

    // A limit of -1 takes the limit away.
    FaultVfs::limitSpace(folder.path(), -1);
    store().setStringForKey("tap_count", "21");
    store().flush();
    EXPECT_EQ(store().getFlushCount(), 1u) << "the next flush after room is made writes what was kept";
    reopen();
    // Read over a connection of its own, so the answers come from the file and not from values the
    // store holds in memory.
    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), "21");
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='class01_count'"), "12");
}

TEST_F(SmallDisk, OneMegabyteFolderKeepsEveryTapOfALongSession) {
    writeSave();
    FaultVfs::limitSpace(folder.path(), 1 << 20);
    LogCapture log;
    // The loop settles after taps 1000, 2000, 3000 and 4000, which leaves the last 80 taps to the
    // settle at the exit.
    const int taps = 4080;
    for (int tap = 1; tap <= taps; ++tap) {
        store().setStringForKey("tap_count", std::to_string(tap));
        // Always three times the tap, so both keys must come from the same last tap: 4080 and
        // 12240.
        store().setStringForKey("current_count", std::to_string(tap * 3));
        store().flush();
        if (tap % 1000 == 0) {
            store().settle();  // a trip to the background now and then
        }
    }
    store().settle();  // the exit
    reopen();

    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), std::to_string(taps));
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='current_count'"), std::to_string(taps * 3));
    // One failed flush is allowed, as long as the last values still reach the file.
    EXPECT_LE(linesContaining(log, "flush failed"), 1u);
}

}  // namespace
