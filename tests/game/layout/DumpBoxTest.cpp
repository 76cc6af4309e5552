// The script command `dump` gives each node's placement as drawn, so that a
// script can check it from outside.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SceneRegistry.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"

namespace {

// Formats a box as the dump does, leading space included, so that it can be searched for in the
// dumped text. Both sides are rounded to one decimal, so smaller differences do not show.
std::string boxText(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, " box=(%.1f,%.1f,%.1f,%.1f)", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return text;
}

// " box=(X,Y,W,H)" closes the line, with four numbers of one decimal.
bool endsWithBox(const std::string& line) {
    // The search result is tested first: in an empty line nothing is found, so line.back() is not
    // reached.
    const size_t at = line.rfind(" box=(");
    if (at == std::string::npos || line.back() != ')')
        return false;
    float x, y, w, h;
    // The result of sscanf does not tell whether literal text after the last conversion matched,
    // so the closing bracket is read as a fifth value and compared.
    char end = 0;
    return std::sscanf(line.c_str() + at, " box=(%f,%f,%f,%f%c", &x, &y, &w, &h, &end) == 5 && end == ')' &&
           w >= 0 && h >= 0 && line.find(" box=(", at + 1) == std::string::npos;
}

class DumpBoxTest : public GameTest {};

TEST_F(DumpBoxTest, EveryNodeLineEndsWithItsDrawnBoxAndALabelsIsItsGlyphs) {
    launchGame({.pastTutorial = false});
    Common* home = enterScene(SceneId::Home);
    ASSERT_NE(home, nullptr);
    home->createTutorialDialog(1);
    game.advance(1.0);

    const std::string dump = game.session().dumpTree();
    std::istringstream lines(dump);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(endsWithBox(line)) << line;
    // Guards the loop above, which would also pass on an empty dump.
    EXPECT_GT(count, 50);

    engine::Node* ok = engine::ui::Helper::seekWidgetByName(home, "btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(dump.find("Button name=\"btnOk\"", 0), std::string::npos);
    // The newline ties the box to the end of its line.
    EXPECT_NE(dump.find(boxText(engine::worldBox(*ok)) + "\n"), std::string::npos) << dump;

    // The page's text: its glyphs' box, not its layout box (as wide as the panel less 80).
    auto* text = dynamic_cast<engine::Label*>(ok->getParent()->getChildren().back());
    ASSERT_NE(text, nullptr);
    const engine::Rect glyphs = engine::drawnBox(*text);
    EXPECT_LT(glyphs.size.width, engine::worldBox(*text).size.width);
    std::string shown(text->getString());
    // The dump writes a line break as a backslash and an n. The search goes on behind both: a
    // break at position 1 becomes positions 1 and 2, and the next search starts at 3.
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 2))
        shown.replace(at, 1, "\\n");
    EXPECT_NE(dump.find("text=\"" + shown + "\"" + boxText(glyphs) + "\n"), std::string::npos) << dump;
}

}  // namespace
