// Damaged layout files give safe trees and say what was wrong, and where.

#include <gtest/gtest.h>

#include <string>

#include "NoiseBytes.h"
#include "UiTestSupport.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Helper;
using engine::ui::LayoutReader;
using engine::ui::Widget;

// Gives `depth` panels inside one another, "level0" outermost, with one button in the innermost.
// nested(2) is level0 holding level1 holding btnDeep, so the panels sit at depths 0 to depth - 1
// and the button at exactly `depth`. The second loop closes one list and one object for each panel
// the first one opened; without it the text would not parse.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"type": "Layout", "name": "level)" + std::to_string(i) + R"(", "children": [)";
    text += R"({"type": "Button", "name": "btnDeep"})";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

// Files that cannot be used at all: an empty full-window panel and one line naming the file.
struct UnusableFile {
    const char* name;
    std::string bytes;  // unset: the file is not written
    // Kept apart from `bytes` because an empty string is a case of its own: "empty" writes a file
    // of no bytes, while "missing" writes none at all.
    bool write = true;
};

// GoogleTest prints the parameter with this when a case fails. Without it the message would show a
// dump of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const UnusableFile& c) {
    return out << c.name;
}

class LayoutReaderDamageTest : public ui_test::UiTest {
protected:
    // The reader is shared by the whole process and keeps the files it has parsed. Destroying it
    // before and after each test keeps one test's files out of the next one's counts.
    void SetUp() override {
        UiTest::SetUp();
        LayoutReader::destroyInstance();
    }
    void TearDown() override {
        LayoutReader::destroyInstance();
        UiTest::TearDown();
    }
    ui_test::ScratchFolder folder;
};

class UnusableLayoutFiles : public LayoutReaderDamageTest,
                            public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableLayoutFiles, GiveAnEmptyWindowPanelAndOneLogLine) {
    const std::string fileName = std::string(GetParam().name) + ".json";
    // file() only gives the path, so the missing case still has a name to look for in the log
    // line.
    const std::string path =
        GetParam().write ? folder.write(fileName, GetParam().bytes) : folder.file(fileName);
    // Starts after the file is written, so the count below covers the load alone.
    ui_test::LogCapture log;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getDescriptionType(), "Layout");
    // The size is the window's: no row of the table gives a size, so it cannot have come from the
    // file.
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(Helper::seekWidgetByName(root, "btnClose"), nullptr);
    // The message looks at the first line only if there is one, because a failure with a count of
    // 0 has no lines()[0]. As an ASSERT it also guards the index in the check below.
    ASSERT_EQ(log.count(), 1u) << (log.count() ? log.lines()[0] : "");
    EXPECT_NE(log.lines()[0].find(fileName), std::string::npos) << log.lines()[0];
    // The game may add children to the panel and show it as usual.
    scene->addChild(root);
    runFrames(2);
}

// The rows go from files that do not parse to files that parse but whose root is no widget.
// "trailing_garbage" opens with a complete panel, yet the extra brace spoils the whole file, and
// "truncated" must not yield a half-read button. A name serves both as file name and as test name,
// so it keeps to letters, digits and underscores, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, UnusableLayoutFiles,
    ::testing::Values(
        UnusableFile{"missing", "", false}, UnusableFile{"empty", ""}, UnusableFile{"blank", "  \n\t "},
        UnusableFile{"truncated", R"({"type": "Layout", "children": [{"type": "Button", "name": "btnCl)"},
        UnusableFile{"random_bytes", test_common::noiseBytes(512)},
        UnusableFile{"trailing_garbage", R"({"type": "Layout"} })"},
        UnusableFile{"root_is_a_list", R"([{"type": "Layout"}])"}, UnusableFile{"root_is_a_number", "42"},
        UnusableFile{"root_without_type", R"({"name": "root"})"},
        UnusableFile{"root_of_unknown_type", R"({"type": "Slider", "name": "root"})"},
        UnusableFile{"root_type_not_text", R"({"type": 7})"}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

// Files whose damage is in one widget or one field: the rest of the tree stands.
struct DamagedWidget {
    const char* name;
    const char* child;      // the JSON of a child of the root, next to a sound "btnClose"
    const char* mentioned;  // the log names this widget
    const char* survivor;   // a widget of the damaged part that must still be built, or ""
};

std::ostream& operator<<(std::ostream& out, const DamagedWidget& c) {
    return out << c.name;
}

class DamagedLayoutWidgets : public LayoutReaderDamageTest,
                             public ::testing::WithParamInterface<DamagedWidget> {};

// Puts the damaged child first and the sound button after it, so finding "btnClose" shows that
// reading went on past the damage. For the child 17 the list becomes [17, {"type": "Button",
// "name": "btnClose", ...}].
TEST_P(DamagedLayoutWidgets, AreSkippedOrDefaultedWithALogLine) {
    const std::string text =
        std::string(R"({"type": "Layout", "name": "root", "size": [640, 1136], "children": [)") +
        GetParam().child + R"(, {"type": "Button", "name": "btnClose", "position": [5, 6]}]})";
    const std::string path = folder.write(std::string(GetParam().name) + ".json", text);
    ui_test::LogCapture log;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    Widget* close = Helper::seekWidgetByName(root, "btnClose");
    ASSERT_NE(close, nullptr);
    // The sibling keeps its own fields too: a default position would be (0, 0).
    EXPECT_EQ(close->getPosition(), Vec2(5, 6));
    // Tests the first character, so "" leaves out the lookup. The pointer itself must not be null.
    if (*GetParam().survivor) {
        EXPECT_NE(Helper::seekWidgetByName(root, GetParam().survivor), nullptr);
    }
    // A minimum, because the table does not fix how many lines a damaged widget costs. At least
    // one must exist before lines()[0] is used in the messages below.
    ASSERT_GE(log.count(), 1u);
    // The line must let a reader find the spot: the file by its full path, and the widget by name.
    EXPECT_TRUE(log.anyContains(path)) << log.lines()[0];
    EXPECT_TRUE(log.anyContains(GetParam().mentioned)) << log.lines()[0];
}

// Two outcomes share the table. A bad field costs only that field, so the widget is its own
// survivor. A child whose type is unknown or absent, or which is no object, has no survivor. The
// number 17 has no name to report, so the log names its parent, "root". For "sliderO" the log
// names the outer widget, not the button inside it.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedLayoutWidgets,
    ::testing::Values(
        DamagedWidget{"text_for_a_number", R"({"type": "Button", "name": "btnA", "tag": "12"})", "btnA",
                      "btnA"},
        DamagedWidget{"text_for_a_position", R"({"type": "Button", "name": "btnB", "position": "left"})",
                      "btnB", "btnB"},
        DamagedWidget{"short_position", R"({"type": "Button", "name": "btnC", "position": [1]})", "btnC",
                      "btnC"},
        DamagedWidget{"absurd_size", R"({"type": "Layout", "name": "layoutD", "size": [1e30, -5]})",
                      "layoutD", "layoutD"},
        DamagedWidget{"huge_tag", R"({"type": "Button", "name": "btnE", "tag": 1e300})", "btnE", "btnE"},
        DamagedWidget{"fractional_z", R"({"type": "Button", "name": "btnF", "z": 1.5})", "btnF", "btnF"},
        DamagedWidget{"opacity_out_of_range", R"({"type": "Button", "name": "btnG", "opacity": 300})", "btnG",
                      "btnG"},
        DamagedWidget{"bad_colour",
                      R"({"type": "Layout", "name": "layoutH", "backgroundColour": [0, 0, 999]})", "layoutH",
                      "layoutH"},
        DamagedWidget{"visible_as_text", R"({"type": "Button", "name": "btnI", "visible": "no"})", "btnI",
                      "btnI"},
        DamagedWidget{"image_as_number", R"({"type": "ImageView", "name": "imgJ", "image": 5})", "imgJ",
                      "imgJ"},
        DamagedWidget{"unknown_image_type",
                      R"({"type": "ImageView", "name": "imgK", "image": "x.png", "imageType": "pvr"})",
                      "imgK", "imgK"},
        DamagedWidget{"unknown_type", R"({"type": "Slider", "name": "sliderL"})", "sliderL", ""},
        DamagedWidget{"no_type", R"({"name": "btnM"})", "btnM", ""},
        DamagedWidget{"child_not_an_object", R"(17)", "root", ""},
        DamagedWidget{"children_not_a_list", R"({"type": "Layout", "name": "layoutN", "children": {"a": 1}})",
                      "layoutN", "layoutN"},
        DamagedWidget{
            "unknown_type_takes_its_children",
            R"({"type": "Slider", "name": "sliderO", "children": [{"type": "Button", "name": "btnInner"}]})",
            "sliderO", ""}),
    [](const ::testing::TestParamInfo<DamagedWidget>& info) { return std::string(info.param.name); });

// Seven fields are wrong and seven lines are logged, one for each field. A pair is taken whole or
// not at all: [1, "2"] gives (0, 0) rather than (1, 0), and [null, 1] leaves the anchor at (0.5,
// 0.5). Nothing is converted either, so "12" is no tag, and "visible": 0 does not hide the button.
TEST_F(LayoutReaderDamageTest, WrongFieldsKeepTheirDefaults) {
    const std::string path = folder.write("Defaults.json", R"({"type": "Layout", "children": [
        {"type": "Button", "name": "btnA", "tag": "12", "z": [], "opacity": -1, "visible": 0,
         "position": [1, "2"], "scale": "big", "anchor": [null, 1]}]})");
    ui_test::LogCapture log;
    Widget* button = Helper::seekWidgetByName(LayoutReader::getInstance()->widgetFromJsonFile(path), "btnA");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), -1);
    EXPECT_EQ(button->getLocalZOrder(), 0);
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(log.count(), 7u);
}

// Panels level0 to level4999 are in the file, with the button below them. The last one built is at
// depth MAX_DEPTH, counting the root as 0. The cut is reported once, not once for each of the
// thousands of panels dropped, and what lies above it stays usable.
TEST_F(LayoutReaderDamageTest, DeepNestingIsCutWithOneLogLine) {
    const std::string path = folder.write("Deep.json", nested(5000));
    ui_test::LogCapture log;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "level0");
    EXPECT_EQ(Helper::seekWidgetByName(root, "btnDeep"), nullptr);
    EXPECT_NE(Helper::seekWidgetByName(root, "level" + std::to_string(LayoutReader::MAX_DEPTH)), nullptr);
    EXPECT_EQ(Helper::seekWidgetByName(root, "level" + std::to_string(LayoutReader::MAX_DEPTH + 1)), nullptr);
    ASSERT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.anyContains("Deep.json"));
}

// The counterpart at the boundary: the button itself stands at depth MAX_DEPTH, the last one
// allowed, so nothing is cut or logged. Together with the test above it pins the limit from both
// sides.
TEST_F(LayoutReaderDamageTest, NestingWithinTheLimitIsBuiltWhole) {
    const std::string path = folder.write("Nested.json", nested(LayoutReader::MAX_DEPTH));
    ui_test::LogCapture log;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    EXPECT_NE(Helper::seekWidgetByName(root, "btnDeep"), nullptr);
    EXPECT_EQ(log.count(), 0u);
}

// Only a successful parse may be kept. If the failure were remembered for this path, the repaired
// file would still give an empty panel. The reader is not destroyed in between, so the last load
// meets the same instance that failed twice.
TEST_F(LayoutReaderDamageTest, AFileThatFailedIsTriedAgainOnceRepaired) {
    const std::string path = folder.write("Later.json", "{");
    {
        ui_test::LogCapture log;
        LayoutReader::getInstance()->widgetFromJsonFile(path);
        LayoutReader::getInstance()->widgetFromJsonFile(path);
        EXPECT_EQ(log.count(), 2u);  // one line per load: each caller got a stand-in
    }
    folder.write("Later.json", R"({"type": "Layout", "children": [{"type": "Button", "name": "btnOk"}]})");
    EXPECT_NE(Helper::seekWidgetByName(LayoutReader::getInstance()->widgetFromJsonFile(path), "btnOk"),
              nullptr);
}

}  // namespace
