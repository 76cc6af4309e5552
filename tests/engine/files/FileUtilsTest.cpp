#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "tests/engine/files/LogCapture.h"
#include "tests/engine/files/ScratchFolder.h"

using engine::FileUtils;
using testing_support::LogCapture;
using testing_support::ScratchFolder;

namespace {

FileUtils& files() {
    return FileUtils::getInstance();
}

TEST(FileUtilsWrite, AtomicWriteReplacesOldContentAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    const std::string target = folder.file("settings_server.plist");
    ASSERT_TRUE(files().writeStringToFile(std::string(100000, 'o'), target));
    ASSERT_TRUE(files().writeStringToFile("new", target));

    EXPECT_EQ(folder.read("settings_server.plist"), "new");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"settings_server.plist"});
}

TEST(FileUtilsWrite, FailedWriteKeepsTheOldStateAndCleansUp) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.file("occupied"));
    folder.write("occupied/inside", "kept");

    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"folder missing", folder.file("missing/file.txt")},
        {"a folder in the way", folder.file("occupied")},
        {"no file name", folder.path() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(files().writeStringToFile("data", c.path));
        EXPECT_EQ(log.problems().size(), 1u);
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"occupied"}) << "no temporary file left";
    EXPECT_EQ(folder.read("occupied/inside"), "kept");
}

TEST(FileUtilsPaths, WritablePathIsCreatedAndEndsWithSlash) {
    ScratchFolder folder;
    const std::string previous = files().getWritablePath();
    files().setWritablePath(folder.file("a/b/c"));

    EXPECT_EQ(files().getWritablePath(), folder.file("a/b/c/"));
    EXPECT_TRUE(files().isDirectoryExist(folder.file("a/b/c")));
    files().setWritablePath(previous);
}

TEST(FileUtilsPaths, NamesResolveUnderTheAssetRootAndAbsolutePathsAsGiven) {
    ScratchFolder folder;
    const std::string previous = files().getAssetRoot();
    std::filesystem::create_directory(folder.file("fonts"));
    folder.write("fonts/zorval65.fnt", "info");
    files().setAssetRoot(folder.path());

    LogCapture log;
    EXPECT_EQ(files().fullPathForFilename("fonts/zorval65.fnt"), folder.file("fonts/zorval65.fnt"));
    EXPECT_EQ(files().fullPathForFilename(folder.file("fonts/zorval65.fnt")),
              folder.file("fonts/zorval65.fnt"));
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    EXPECT_TRUE(log.problems().empty()) << "a lookup of a missing name is not an error";
    EXPECT_TRUE(files().isFileExist("fonts/zorval65.fnt"));
    EXPECT_FALSE(files().isFileExist("fonts"));
    EXPECT_TRUE(files().isDirectoryExist("fonts"));
    files().setAssetRoot(previous);
}

TEST(FileUtilsPaths, RegularFileCheckTakesThePathAsItStands) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.file("fonts"));
    folder.write("fonts/newest_font.fnt", "info");

    EXPECT_TRUE(FileUtils::isRegularFileAt(folder.file("fonts/newest_font.fnt").c_str()));
    EXPECT_FALSE(FileUtils::isRegularFileAt(folder.file("fonts").c_str()));
    EXPECT_FALSE(FileUtils::isRegularFileAt(folder.file("fonts/missing.fnt").c_str()));
    EXPECT_FALSE(FileUtils::isRegularFileAt(""));
    EXPECT_FALSE(FileUtils::isRegularFileAt(nullptr));
}

TEST(FileUtilsRead, TextAndBytesAreReadWholeAndMissingFilesLogged) {
    ScratchFolder folder;
    std::string binary("a\0b\xff", 4);
    folder.write("blob", binary);

    std::vector<uint8_t> bytes;
    EXPECT_TRUE(files().getBytesFromFile(folder.file("blob"), bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b', 0xff}));
    EXPECT_EQ(files().getStringFromFile(folder.file("blob")), binary);

    LogCapture log;
    EXPECT_EQ(files().getStringFromFile(folder.file("nothing")), "");
    EXPECT_FALSE(files().getBytesFromFile(folder.file("nothing"), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(log.problems().size(), 2u);
}

TEST(FileUtilsWrite, RemoveAndRenameReportWhatHappened) {
    ScratchFolder folder;
    folder.write("a", "1");
    LogCapture log;
    EXPECT_TRUE(files().renameFile(folder.file("a"), folder.file("b")));
    EXPECT_FALSE(files().renameFile(folder.file("a"), folder.file("c")));
    EXPECT_TRUE(files().removeFile(folder.file("b")));
    EXPECT_FALSE(files().removeFile(folder.file("b")));
    EXPECT_EQ(log.problems().size(), 1u) << "only the failed rename is an error";
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
