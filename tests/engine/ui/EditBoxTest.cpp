// What an edit box tells its delegate, and when.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

namespace {

using engine::Vec2;
using engine::ui::EditBox;

// Records each hook as "began", "ended", "changed:<text>" or "return:<box text>".
class DelegateJournal : public engine::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    // Stores the whole text the hook passes, so an expected entry shows the box's content after
    // the edit, not the piece typed.
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed:" + text);
    }
    // Asks the box itself, since this hook brings no text: the entry records what getText() gives
    // while the hook runs.
    void editBoxReturn(EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

class EditBoxTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        box = EditBox::create(engine::Size(200, 40));
        box->setPosition(Vec2(320, 500));  // x 220..420, y 480..520
        box->setDelegate(&journal);
        scene->addChild(box);
    }
    void TearDown() override {
        box->setDelegate(nullptr);
        UiTest::TearDown();
    }

    using Calls = std::vector<std::string>;
    DelegateJournal journal;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, ATapOpensEditingAndTypingEndsWithTheReturnKey) {
    tap(Vec2(320, 500));
    ASSERT_TRUE(box->isEditing());
    box->insertText("ab");
    box->insertText("\xC3\xA9");  // one two-byte letter
    // Must take both bytes of the letter. Dropping only the last one would leave "ab\xC3", and the
    // next entry would not read "ab" again.
    box->deleteBackward();
    box->insertText("c");
    box->sendReturn();
    // One change per edit, and the end of editing comes before the return, whose entry still finds
    // the text "abc".
    EXPECT_EQ(journal.calls, (Calls{"began", "changed:ab", "changed:ab\xC3\xA9", "changed:ab", "changed:abc",
                                    "ended", "return:abc"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "abc");
}

// Editing ends as it does by the return key, but "ended" stands last, with no "return:" behind it.
TEST_F(EditBoxTest, ClosingTheKeyboardEndsWithoutReturn) {
    box->openKeyboard();
    box->insertText("x");
    box->closeKeyboard();
    EXPECT_EQ(journal.calls, (Calls{"began", "changed:x", "ended"}));
}

// Typing, deleting and return call no hook while editing is closed, and setText(), which does
// change the text, calls none either.
TEST_F(EditBoxTest, NothingReachesTheDelegateOutsideEditing) {
    box->insertText("typed while closed");
    box->deleteBackward();
    box->sendReturn();
    box->setText("set by the program");
    tap(Vec2(100, 100));  // beside the box
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_EQ(box->getText(), "set by the program");
}

TEST_F(EditBoxTest, ADisabledBoxDoesNotOpenAndASecondOpenIsNoNewBegin) {
    box->setEnabled(false);
    tap(Vec2(320, 500));
    EXPECT_FALSE(box->isEditing());
    box->setEnabled(true);
    tap(Vec2(320, 500));
    // Lands on a box that is already open. It neither starts editing again nor ends it, so one
    // "began" is the whole journal.
    tap(Vec2(320, 500));
    EXPECT_EQ(journal.calls, (Calls{"began"}));
}

// Removal alone must deliver "ended", with no closeKeyboard() call and no return.
TEST_F(EditBoxTest, ABoxLeavingTheSceneEndsItsEditing) {
    box->openKeyboard();
    box->retain();
    box->removeFromParent();
    EXPECT_EQ(journal.calls, (Calls{"began", "ended"}));
    box->release();
}

TEST_F(EditBoxTest, WithoutADelegateEditingStillWorks) {
    box->setDelegate(nullptr);
    box->openKeyboard();
    box->insertText("q");
    box->sendReturn();
    EXPECT_EQ(box->getText(), "q");
    EXPECT_TRUE(journal.calls.empty());
}

}  // namespace
