// The store's check, at every flush, that its path still names the file it
// has open: each way the file can lose its name is seen, at the first check
// after it, whether the folder had been quiet for long or had just changed.
#include "engine/storage/OpenFileWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/engine/files/ScratchFolder.h"

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

namespace {

struct FolderChange {
    const char* what;
    // Applied to the folder `save` holding "savedata.sqlite".
    std::function<void(const fs::path& save)> apply;
    bool moved;
};

const FolderChange CHANGES[] = {
    {"nothing", [](const fs::path&) {}, false},
    {"the file written",
     [](const fs::path& save) { std::ofstream(save / "savedata.sqlite", std::ios::app) << "more"; }, false},
    {"another file made beside it", [](const fs::path& save) { std::ofstream(save / "game.lock") << "1"; },
     false},
    {"the file deleted", [](const fs::path& save) { fs::remove(save / "savedata.sqlite"); }, true},
    {"the file renamed", [](const fs::path& save) { fs::rename(save / "savedata.sqlite", save / "kept"); },
     true},
    {"another file put in its place",
     [](const fs::path& save) {
         std::ofstream(save / "older") << "older";
         fs::rename(save / "older", save / "savedata.sqlite");
     },
     true},
    {"the folder removed", [](const fs::path& save) { fs::remove_all(save); }, true},
    {"the folder renamed", [](const fs::path& save) { fs::rename(save, save.string() + "-moved"); }, true},
};

TEST(OpenFileWatch, SeesEveryWayThePathLosesTheFileAtTheNextCheck) {
    for (const bool quiet : {false, true}) {
        for (const FolderChange& change : CHANGES) {
            SCOPED_TRACE(std::string(change.what) +
                         (quiet ? ", the folder quiet" : ", the folder just made"));
            ScratchFolder scratch;
            const fs::path save = fs::path(scratch.path()) / "save";
            fs::create_directories(save);
            std::ofstream(save / "savedata.sqlite") << "data";
            engine::OpenFileWatch watch;
            ASSERT_TRUE(watch.start((save / "savedata.sqlite").string()));
            if (quiet) {
                // Past the stamp's grain, so that the check relies on the folder alone.
                std::this_thread::sleep_for(std::chrono::milliseconds(120));
            }
            EXPECT_FALSE(watch.moved());
            EXPECT_FALSE(watch.moved());
            change.apply(save);
            EXPECT_EQ(watch.moved(), change.moved);
            EXPECT_EQ(watch.moved(), change.moved) << "asked again";
        }
    }
}

TEST(OpenFileWatch, AFileThatCannotBeHeldIsLeftToTheCaller) {
    ScratchFolder scratch;
    engine::OpenFileWatch watch;
    EXPECT_FALSE(watch.start(scratch.file("missing")));
    EXPECT_FALSE(watch.isWatching());
}

}  // namespace
