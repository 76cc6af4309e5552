/*
 * Pins down how numbers are written for display and which font a label ends up with. The
 * NumberFormat tests call static functions of Common with tables of inputs and expected texts and
 * need no launched game. The label tests do launch one, because they copy font files into its
 * writable folder and then ask the created label which font path it used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "CommonFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Label.h"

TEST(NumberFormat, GroupsDigitsAndPutsABlankBeforeTheUnitFromOneThousand) {
    struct Case {
        int64_t n;
        const char* unit;
        const char* text;
    };
    // Grouping depends on the signed value, so negative numbers stay plain however long they are.
    // The blank from 1000 upwards belongs to the number and appears even with an empty unit, as in
    // "1,234,567 ".
    const Case cases[] = {
        {999, "x", "999x"},
        {1000, "x", "1,000 x"},
        {1001, "x", "1,001 x"},
        {1000000, "x", "1,000,000 x"},
        {-5, "x", "-5x"},
        {-123456, "", "-123456"},
        {0, "", "0"},
        {1234567, "", "1,234,567 "},
        {INT64_MAX, "", "9,223,372,036,854,775,807 "},
        // The settings table's units bring their own blank: one blank in
        // either form, never two.
        {999, " claps", "999 claps"},
        {1000, " claps", "1,000 claps"},
        {123456, " claps", "123,456 claps"},
    };
    // The header writes each text over the last one: nothing of a longer
    // earlier text may remain.
    std::string written = "a text longer than every case here";
    for (const Case& c : cases) {
        EXPECT_EQ(Common::numberFormat(c.n, c.unit), c.text) << c.n;
        Common::writeNumberFormat(c.n, c.unit, written);
        EXPECT_EQ(written, c.text) << c.n;
    }
}

TEST(NumberFormat, DoubleKeepsOneDecimalAndCarriesTheRounding) {
    struct Case {
        long double x;
        const char* text;
    };
    // Rounding carries into the grouped part: 1234.96 becomes 1,235.0. The value -2500.25 is an
    // exact tie in binary and goes to the even digit, .2. As 1e21 exceeds 64 bits, its digits
    // cannot be grouped by way of an int64_t.
    const Case cases[] = {
        {12.34L, "12.3x"},
        {1234.56L, "1,234.6 x"},
        {1234.96L, "1,235.0 x"},
        {999.96L, "1000.0x"},  // the integer part 999 picks the short form
        {1000.0L, "1,000.0 x"},
        {-2500.25L, "-2500.2x"},
        {1e21L, "1,000,000,000,000,000,000,000.0 x"},  // beyond 64 bits: no conversion needed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::numberFormatDouble(c.x, "x"), c.text) << static_cast<double>(c.x);
    }
    EXPECT_EQ(Common::numberFormatDouble(1234.56L, " /sec"), "1,234.6 /sec") << "one blank, never two";
    EXPECT_EQ(Common::numberFormatDouble(12.34L, " /sec"), "12.3 /sec");
}

// A rate from a damaged table or save that is not a finite number shows as
// nothing or as the largest count; it has no digits to group.
TEST(NumberFormat, DoubleThatIsNotFiniteShowsAsZeroOrTheLargestCount) {
    // Infinity is shown as 2^63, and its negative stays ungrouped like other negative numbers. NaN
    // becomes 0.0.
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(Common::numberFormatDouble(inf, "x"), "9,223,372,036,854,775,808.0 x");
    EXPECT_EQ(Common::numberFormatDouble(-inf, "x"), "-9223372036854775808.0x");
    EXPECT_EQ(Common::numberFormatDouble(std::numeric_limits<long double>::quiet_NaN(), "x"), "0.0x");
    const std::string huge = Common::numberFormatDouble(1e308L, "");
    // 1e308 has about 309 digits, and grouping adds 102 commas, which makes some 414 characters
    // with the ending. A shorter fixed buffer would cut the text, which the check of its last
    // three characters would show.
    EXPECT_GT(huge.size(), 400u);
    EXPECT_EQ(huge.substr(huge.size() - 3), ".0 ");
}

TEST(NumberFormat, MeisuNamesTheMyriadsAndDropsTheLowerDigits) {
    EXPECT_EQ(Common::numberFormatMeisu(9999, "x"), "9999x");
    EXPECT_EQ(Common::numberFormatMeisu(-70000, "x"), "-70000x");
    // From 10000 on, only the highest group of four digits is kept, cut and not rounded: 123456789
    // is 1億 2345万 6789 and shows as 1億. Smaller and negative numbers keep their plain digits, and
    // no blank is put before the unit.
    EXPECT_EQ(Common::numberFormatMeisu(10000, "x"), "1万x");
    EXPECT_EQ(Common::numberFormatMeisu(123456789, "x"), "1億x");
    EXPECT_EQ(Common::numberFormatMeisu(987654321012LL, ""), "9876億");
    EXPECT_EQ(Common::numberFormatMeisu(INT64_MAX, ""), "922京");
}

TEST(NumberFormat, LineHeightFollowsSinglePrecision) {
    struct Case {
        float size;
        int height;
    };
    // Sizes 24 and 28 come out one higher than their neighbours 23 and 27. That step comes from
    // float arithmetic, so rewriting the calculation in double could move it and change the
    // layout.
    const Case cases[] = {{20, 90}, {21, 90}, {23, 90}, {24, 91}, {27, 90}, {28, 91}, {30, 90}, {40, 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(Common::getLineHeight(c.size), c.height) << c.size;
    }
}

class LabelFactoryTest : public CommonTest {
protected:
    // Copies a bundled font file into the writable folder under the given name. The first 12
    // characters of the name are dropped and the rest picks the source after "zorval65.", so a
    // name shorter than 12 would make substr throw.
    void place(const char* name) {
        const std::string from = GameHarness::assetsDir() + "/fonts/zorval65." + std::string(name).substr(12);
        std::filesystem::copy_file(from, engine::FileUtils::getInstance().getWritablePath() + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(LabelFactoryTest, ScalesTheBitmapFontAndColoursItBlack) {
    engine::Label* label = Common::createWithFont("12", GAME_FONT, 35);
    EXPECT_EQ(label->getBMFontFilePath(), GAME_FONT);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    EXPECT_EQ(label->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getString(), "12");
}

TEST_F(LabelFactoryTest, DownloadedFontReplacesTheNamedOneOnlyAsAPair) {
    const std::string replacement =
        engine::FileUtils::getInstance().getWritablePath() + REPLACEMENT_FONT_FILE;

    place(REPLACEMENT_FONT_FILE);
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(), GAME_FONT)
        << "a font file without its page picture is not used";

    // The font file has to go before the page is placed; otherwise the pair would be complete and
    // the page could not be tested alone.
    std::filesystem::remove(replacement);
    place(REPLACEMENT_FONT_PAGE);
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(), GAME_FONT)
        << "a page picture without its font file is not used";

    place(REPLACEMENT_FONT_FILE);
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(), replacement);
    EXPECT_EQ(Common::createWithFont("a", "fonts/other.fnt", 24)->getBMFontFilePath(), replacement)
        << "the pair replaces whatever font the caller named";
}

// The pair is looked for in the writable folder of the moment.
TEST_F(LabelFactoryTest, DownloadedFontFollowsTheWritableFolder) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string withPair = files.getWritablePath();
    place(REPLACEMENT_FONT_FILE);
    place(REPLACEMENT_FONT_PAGE);
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(),
              withPair + REPLACEMENT_FONT_FILE);

    // The pair still lies in the first folder, but that folder is no longer the writable one. A
    // path or an answer remembered from the first call would fail here, and one remembered from
    // here would fail after the switch back.
    files.setWritablePath(withPair + "elsewhere");
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(), GAME_FONT);

    files.setWritablePath(withPair);
    EXPECT_EQ(Common::createWithFont("a", GAME_FONT, 24)->getBMFontFilePath(),
              withPair + REPLACEMENT_FONT_FILE);
}
