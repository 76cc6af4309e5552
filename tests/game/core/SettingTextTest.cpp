#include <gtest/gtest.h>

#include <cstdint>

#include "CoreFixture.h"
#include "core/GameManager.h"
#include "core/SettingText.h"

using engine::Value;
using engine::ValueMap;

using SettingTextTest = CoreFixture;

namespace {
void useFormat(const char* text) {
    GameManager::getInstance()->settings = ValueMap{{"dialog", Value(ValueMap{{"text", Value(text)}})}};
}
}  // namespace

TEST_F(SettingTextTest, FitsTheCallersValuesOrShowsTheTextWithoutThem) {
    struct Case {
        const char* format;
        std::string shown;
    };
    // The caller passes one text and one int, as "s d".
    const Case cases[] = {
        {"%s has %d members", "Jugglers has 7 members"},
        {"%s: %03d%%", "Jugglers: 007%"},
        {"%d members of %s", " members of "},      // swapped: a %s would read the int as a pointer
        {"%s has %d members%n", " has  members"},  // %n would write memory
        {"%s %s", " "},                            // a second text that was never passed
        {"%s has %lld", " has "},                  // 64-bit read of an int
        {"no values at all", "no values at all"},
        {"100%% %y sure", "100%  sure"},  // an unknown conversion is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        useFormat(c.format);
        EXPECT_EQ(settingText({"dialog", "text"}, "s d", "Jugglers", 7), c.shown);
    }
}

TEST_F(SettingTextTest, AMisfitIsLoggedOnceAndAMissingTextIsEmpty) {
    useFormat("%d of %s");
    for (int i = 0; i < 20; ++i)
        settingText({"dialog", "text"}, "s d", "x", 1);
    EXPECT_EQ(countLogLinesContaining("dialog/text"), 1);
    EXPECT_EQ(settingText({"dialog", "absent"}, "d", 3), "");
}

TEST_F(SettingTextTest, WideValuesAndLongTextsAreFilledWhole) {
    const std::string longText(3000, 'a');
    EXPECT_EQ(formatChecked("%lld %s", "lld s", "test", static_cast<long long>(INT64_MAX), longText.c_str()),
              "9223372036854775807 " + longText);
    EXPECT_EQ(formatChecked("%.1Lf", "Lf", "test", static_cast<long double>(12.34)), "12.3");
}
