// Registering armature exports, sound and damaged.

#include <gtest/gtest.h>

#include <string>

#include "ArmatureTestSupport.h"
#include "NoiseBytes.h"
#include "engine/armature/Armature.h"

namespace {

// Also the source of the "truncated" row below, whose first 60 characters stop inside the key
// "movements". Changing the start of this text moves that cut.
const char* const GOOD = R"({"armatures": [{"name": "Loading", "size": [200, 100],
  "movements": [{"name": "loop", "duration": 30, "frameRate": 30, "loop": true}]}]})";

using ArmatureDataManagerTest = armature_test::ArmatureTest;

// Registration goes by path: a path already registered answers true without opening the file.
TEST_F(ArmatureDataManagerTest, RegisteringTheSameFileAgainIsHarmless) {
    armature_test::LogCapture log;
    const std::string path = registerExport("Loading.ExportJson", GOOD);
    auto first = manager()->getArmatureData("Loading");
    ASSERT_NE(first, nullptr);
    // Even a file changed on disk since: the path is registered, nothing is read again.
    folder.write("Loading.ExportJson", "garbage");
    // Reading the file again would meet the garbage and either fail or log, and both are checked.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(manager()->addArmatureFileInfo(path));
    // Compares the data object itself, not its content, so loading an equal copy would fail too.
    EXPECT_EQ(manager()->getArmatureData("Loading"), first);
    EXPECT_EQ(manager()->getArmatureCount(), 1u);
    EXPECT_EQ(log.count(), 0u);
    EXPECT_EQ(first->movements.at(0).getRunSeconds(), 1.0f);
    EXPECT_EQ(first->size, engine::Size(200, 100));
}

TEST_F(ArmatureDataManagerTest, OptionalFieldsTakeTheirDefaults) {
    // Gives no more than an armature name and one movement with a name and a duration. At the
    // default rate of 30, its 15 frames last half a second.
    registerExport("Plain.ExportJson",
                   R"({"armatures": [{"name": "Plain", "movements": [{"name": "0", "duration": 15}]}]})");
    auto data = manager()->getArmatureData("Plain");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size, engine::Size(0, 0));
    // An empty rectangle is the mark for "none given"; the pictures are then stretched over the
    // armature's whole size.
    EXPECT_EQ(data->pictureRect.size, engine::Size(0, 0)) << "pictures over the whole box";
    EXPECT_FALSE(data->hasBackground);
    const engine::MovementData& movement = data->movements.at(0);
    EXPECT_FLOAT_EQ(movement.frameRate, 30);
    EXPECT_FALSE(movement.loop);
    EXPECT_TRUE(movement.events.empty());
    EXPECT_TRUE(movement.frames.empty());
}

TEST_F(ArmatureDataManagerTest, ALaterFileReplacesAnArmatureOfTheSameNameAndSaysSo) {
    registerExport("A.ExportJson", GOOD);
    // The armature is not in a scene, so the RefPtr keeps it alive while its data is replaced.
    engine::RefPtr<engine::Armature> old(engine::Armature::create("Loading"));
    armature_test::LogCapture log;
    // A different path, so the rule that skips registered files does not apply and the name clash
    // is really met. One log line tells of the replacement.
    registerExport("B.ExportJson", R"({"armatures": [{"name": "Loading", "size": [10, 10],
        "movements": [{"name": "other", "duration": 5}]}]})");
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(manager()->getArmatureData("Loading")->movements.at(0).name, "other");
    // An armature made before keeps the data it was made from.
    EXPECT_EQ(old->getAnimation()->getMovementCount(), 1);
    // Old and new data both have one movement, so the count alone cannot tell them apart. "loop"
    // exists only in the old data, and playing it settles the matter.
    old->getAnimation()->play("loop");
    EXPECT_EQ(old->getAnimation()->getCurrentMovementID(), "loop");
}

// One row of the table below. The name serves as file name and as test name, so it must be unique
// and made of letters, digits and underscores.
struct DamagedExport {
    const char* name;
    std::string text;
    // False leaves the file unwritten, for the row where the path leads nowhere.
    bool write = true;
};

// GoogleTest prints a parameter through this operator when it finds one. The name keeps whole
// exports and the random bytes out of the test output.
std::ostream& operator<<(std::ostream& out, const DamagedExport& c) {
    return out << c.name;
}

// A sound armature next to the damaged one: nothing of the file may be registered.
std::string withSoundNeighbour(const std::string& damaged) {
    // The sound armature comes first, so a loader that registered entries while reading would
    // already have stored it when it reached the damaged one.
    return R"({"armatures": [{"name": "Sound", "movements": [{"name": "a", "duration": 1}]}, )" + damaged +
           "]}";
}

// Puts the fields behind the movement's name, so that they are the only thing wrong: "duration": 0
// becomes {"name": "m", "duration": 0} in the armature "Bad".
std::string movement(const std::string& fields) {
    return withSoundNeighbour(R"({"name": "Bad", "movements": [{"name": "m", )" + fields + "}]}");
}

// The armature fixture derives from plain Test, so the parameter access has to be mixed in beside
// it.
class DamagedExports : public armature_test::ArmatureTest,
                       public ::testing::WithParamInterface<DamagedExport> {};

TEST_P(DamagedExports, RegisterNothingAndLogOnce) {
    const std::string fileName = std::string(GetParam().name) + ".ExportJson";
    // folder.file() only builds the path, so a row with write set to false asks for a file that
    // does not exist.
    const std::string path =
        GetParam().write ? folder.write(fileName, GetParam().text) : folder.file(fileName);
    armature_test::LogCapture log;
    EXPECT_FALSE(manager()->addArmatureFileInfo(path));
    // The second try must fail as well but stay silent: the count below allows one line for both
    // calls, so a game asking again and again does not flood the log.
    EXPECT_FALSE(manager()->addArmatureFileInfo(path));
    EXPECT_FALSE(manager()->isArmatureFileRegistered(path));
    EXPECT_EQ(manager()->getArmatureCount(), 0u);
    EXPECT_EQ(manager()->getArmatureData("Sound"), nullptr);
    // Asserted, because the next line reads the first entry and must not run on an empty log. That
    // entry has to name the file.
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find(fileName), std::string::npos) << log.lines()[0];
}

// Rows go from the whole file down to armatures, movements, events and pictures. Several sit just
// past a limit: a picture rectangle from 50 with width 60 ends at 110 in a box of 100, and an
// event on frame 4 lies beyond a duration of 3, while one equal to the duration is allowed. A name
// used twice within one file is an error, unlike the same name in a later file, which replaces the
// earlier. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedExports,
    ::testing::Values(
        DamagedExport{"missing", "", false}, DamagedExport{"empty", ""},
        DamagedExport{"truncated", std::string(GOOD).substr(0, 60)},
        DamagedExport{"random_bytes", test_common::noiseBytes(400, 88172645u)},
        DamagedExport{"top_level_list", "[]"}, DamagedExport{"no_armatures", R"({"armature": []})"},
        DamagedExport{"armatures_empty", R"({"armatures": []})"},
        DamagedExport{"armatures_not_a_list", R"({"armatures": {"name": "Loading"}})"},
        DamagedExport{"armature_not_an_object", withSoundNeighbour("3")},
        DamagedExport{"armature_without_name",
                      withSoundNeighbour(R"({"movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"armature_name_empty",
                      withSoundNeighbour(R"({"name": "", "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{
            "armature_twice",
            withSoundNeighbour(R"({"name": "Sound", "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"size_absurd", withSoundNeighbour(R"({"name": "Bad", "size": [1e9, 5],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"size_of_texts", withSoundNeighbour(R"({"name": "Bad", "size": ["1", "2"],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{
            "picture_rect_outside_the_box",
            withSoundNeighbour(R"({"name": "Bad", "size": [100, 100], "pictureRect": [50, 50, 60, 10],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"picture_rect_without_width",
                      withSoundNeighbour(R"({"name": "Bad", "size": [100, 100], "pictureRect": [0, 0, 0, 10],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"picture_rect_of_three",
                      withSoundNeighbour(R"({"name": "Bad", "size": [100, 100], "pictureRect": [0, 0, 10],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"background_beyond_255",
                      withSoundNeighbour(R"({"name": "Bad", "backgroundColour": [0, 300, 0],
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"background_of_texts",
                      withSoundNeighbour(R"({"name": "Bad", "backgroundColour": "black",
                      "movements": [{"name": "a", "duration": 1}]})")},
        DamagedExport{"movements_missing", withSoundNeighbour(R"({"name": "Bad"})")},
        DamagedExport{"movements_empty", withSoundNeighbour(R"({"name": "Bad", "movements": []})")},
        DamagedExport{"movement_without_name",
                      withSoundNeighbour(R"({"name": "Bad", "movements": [{"duration": 3}]})")},
        DamagedExport{"movement_twice", withSoundNeighbour(R"({"name": "Bad", "movements": [
                      {"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})")},
        DamagedExport{"duration_missing", movement(R"("frameRate": 30)")},
        DamagedExport{"duration_zero", movement(R"("duration": 0)")},
        DamagedExport{"duration_text", movement(R"("duration": "30")")},
        DamagedExport{"duration_fraction", movement(R"("duration": 2.5)")},
        DamagedExport{"duration_huge", movement(R"("duration": 1e300)")},
        DamagedExport{"frame_rate_zero", movement(R"("duration": 3, "frameRate": 0)")},
        DamagedExport{"frame_rate_negative", movement(R"("duration": 3, "frameRate": -30)")},
        DamagedExport{"loop_text", movement(R"("duration": 3, "loop": "yes")")},
        DamagedExport{"events_not_a_list", movement(R"("duration": 3, "events": {"frame": 1})")},
        DamagedExport{"event_beyond_the_end",
                      movement(R"("duration": 3, "events": [{"frame": 4, "name": "x"}])")},
        DamagedExport{"event_frame_text",
                      movement(R"("duration": 3, "events": [{"frame": "1", "name": "x"}])")},
        DamagedExport{"event_without_name", movement(R"("duration": 3, "events": [{"frame": 1}])")},
        DamagedExport{"frames_of_numbers", movement(R"("duration": 3, "frames": [1, 2])")}),
    [](const ::testing::TestParamInfo<DamagedExport>& info) { return std::string(info.param.name); });

}  // namespace
