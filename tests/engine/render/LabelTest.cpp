/*
 * Checks how labels measure, wrap, align and draw text, mostly with a tiny bitmap font whose
 * numbers are small enough to add up by hand. The fixture writes that font and its page picture to
 * a scratch folder and empties the font and texture caches around each test. Tests then make
 * labels and compare sizes, letter positions, drawn quads and log line counts with sums taken from
 * the font's records. The last test leaves the fixture aside and checks the font shipped with the
 * assets.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "BrokenUtf8.h"
#include "DrawnQuads.h"
#include "RenderTestSupport.h"
#include "engine/actions/DelayTime.h"
#include "engine/render/BitmapFontCache.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"

namespace {

using render_test::LogCapture;
using render_test::ScratchFolder;
using test_common::drawn;

// Advances: blank 4, A 10, B 8, ? 6, é 9, プ 12; A followed by B kerns by -2.
const char* const TINY_FONT =
    "info face=\"tiny\" size=10 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1 packed=0\r\n"
    "page id=0 file=\"tiny page.png\"\r\n"
    "chars count=6\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\r\n"
    "char id=65 x=1 y=1 width=8 height=10 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=66 x=11 y=1 width=7 height=10 xoffset=0 yoffset=2 xadvance=8 page=0 chnl=15\r\n"
    "char id=63 x=21 y=1 width=5 height=10 xoffset=0 yoffset=2 xadvance=6 page=0 chnl=15\r\n"
    "char id=233 x=31 y=1 width=8 height=11 xoffset=0 yoffset=1 xadvance=9 page=0 chnl=15\r\n"
    "char id=12503 x=41 y=1 width=11 height=11 xoffset=0 yoffset=1 xadvance=12 page=0 chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=66 amount=-2\r\n";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied here as well as in TearDown, so a test also starts clean after code that ran
        // without this fixture.
        engine::BitmapFontCache::getInstance().removeAllFonts();
        engine::TextureCache::getInstance().removeAllTextures();
        font_ = folder_.write("tiny.fnt", TINY_FONT);
        // Two bytes a pixel, grey and alpha, all opaque white; a row is therefore 64 * 2 = 128
        // bytes, the stride passed below. The file name must match the one in the font's page
        // record, blank included.
        std::vector<unsigned char> pixels(64 * 64 * 2, 255);
        ASSERT_NE(stbi_write_png(folder_.file("tiny page.png").c_str(), 64, 64, 2, pixels.data(), 128), 0);
    }
    void TearDown() override {
        engine::BitmapFontCache::getInstance().removeAllFonts();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    engine::Label* label(const std::string& text) { return engine::Label::createWithBMFont(font_, text); }

    ScratchFolder folder_;
    std::string font_;
};

TEST_F(LabelTest, WidthIsTheSumOfAdvancesWithKerning) {
    LogCapture log;
    // 10 + 8 - 2 = 16. The kerning pair is ordered, so "BA" below gets no correction and measures
    // 8 + 10 = 18.
    EXPECT_EQ(label("AB")->getContentSize(), engine::Size(16, 12));
    EXPECT_EQ(label("BA")->getContentSize(), engine::Size(18, 12));
    // An explicit line end keeps trailing blanks: "1,000 " is wider than "1,000".
    EXPECT_EQ(label("A ")->getContentSize().width, 14);
    EXPECT_EQ(label("")->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(LabelTest, LinesStackByTheLineHeight) {
    // The closing line break opens a third, empty line, so the height is 3 * 12 = 36 and later 3 *
    // 20 = 60. The width is that of the widest line, "AB".
    engine::Label* text = label("AB\nA\n");
    EXPECT_EQ(text->getContentSize(), engine::Size(16, 36));
    EXPECT_EQ(text->getLineHeight(), 12);
    text->setLineHeight(20);
    EXPECT_EQ(text->getLineHeight(), 20);
    EXPECT_EQ(text->getContentSize(), engine::Size(16, 60));
    // Line tops 20 apart; each glyph hangs its y offset below its line's top.
    EXPECT_FLOAT_EQ(text->getLetter(0)->getPositionY(), 60 - 2 - 5);
    // A letter's position is its centre: the second line's top is at 60 - 20 = 40, the glyph hangs
    // 2 below it, and half its height of 10 is 5, giving 33. Index 2 is the line break, so 3 is
    // the second line's A.
    EXPECT_FLOAT_EQ(text->getLetter(3)->getPositionY(), 40 - 2 - 5);
}

TEST_F(LabelTest, WrapsAtBlanksAndBreaksWordsLongerThanTheLine) {
    engine::Label* words = label("AA AA");
    EXPECT_EQ(words->getContentSize(), engine::Size(44, 12));
    // Unwrapped, the text needs 20 + 4 + 20 = 44, so at 30 the second word moves down. The content
    // width then reports the 30 that was set, not the 20 the words take up.
    words->setDimensions(30, 0);
    EXPECT_EQ(words->getContentSize(), engine::Size(30, 24));
    // Index 3 starts the second line; indices do not move with the wrap.
    EXPECT_FLOAT_EQ(words->getLetter(3)->getPositionX(), words->getLetter(0)->getPositionX());
    EXPECT_FLOAT_EQ(words->getLetter(3)->getPositionY(), words->getLetter(0)->getPositionY() - 12);
    EXPECT_FLOAT_EQ(words->getLetter(4)->getPositionY(), words->getLetter(3)->getPositionY());

    engine::Label* longWord = label("AAAAA");
    // Two letters take 20 and a third would need 30, so the word breaks as 2 + 2 + 1: three lines,
    // 36 high.
    longWord->setWidth(25);
    EXPECT_EQ(longWord->getContentSize(), engine::Size(25, 36));

    // A maximum line width wraps but leaves the width to the text.
    engine::Label* limited =
        engine::Label::createWithBMFont(font_, "AA AA", engine::TextHAlignment::LEFT, 30);
    // The width is 20 and not 24: the blank at which a line wraps is not counted, unlike one
    // before an explicit line end.
    EXPECT_EQ(limited->getContentSize(), engine::Size(20, 24));
}

TEST_F(LabelTest, DimensionsFixTheContentSizeAndAlignmentPlacesLines) {
    engine::Label* text = label("A");
    text->setDimensions(100, 50);
    EXPECT_EQ(text->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(text->getDimensions(), engine::Size(100, 50));
    const float left = text->getLetter(0)->getPositionX();
    text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    // The line is 10 wide in a box of 100, which leaves 90 spare: centring shifts it by half of
    // that, right alignment by all of it.
    EXPECT_FLOAT_EQ(text->getLetter(0)->getPositionX(), left + 45);
    text->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(text->getLetter(0)->getPositionX(), left + 90);
    const float top = text->getLetter(0)->getPositionY();
    text->setVerticalAlignment(engine::TextVAlignment::BOTTOM);
    // One line of 12 in a height of 50 leaves 38, and y points up, so moving to the bottom lowers
    // the letter by 38.
    EXPECT_FLOAT_EQ(text->getLetter(0)->getPositionY(), top - 38);
    // Height 0 keeps the height to the text while the width stays fixed.
    text->setDimensions(100, 0);
    EXPECT_EQ(text->getContentSize(), engine::Size(100, 12));
}

TEST_F(LabelTest, OneGlyphPerUtf16UnitAndNoneForALineBreak) {
    engine::Label* text = label("A\n\xC3\xA9 B\xF0\x9F\x98\x80\xE3\x83\x97");  // A \n é blank B 😀 プ
    // The emoji lies outside the basic plane and takes two UTF-16 units: A, line break, é, blank,
    // B, two for the emoji and プ make 8.
    EXPECT_EQ(text->getStringLength(), 8);
    EXPECT_NE(text->getLetter(0), nullptr);
    EXPECT_EQ(text->getLetter(1), nullptr);
    for (int i = 2; i < 8; ++i) {
        EXPECT_NE(text->getLetter(i), nullptr) << i;
    }
    // Only the line break goes without a letter. The blank and the emoji's second unit have one
    // each, so indices stay in step with the UTF-16 units.
    EXPECT_EQ(text->getChildrenCount(), 7u);
    EXPECT_EQ(text->getLetter(-1), nullptr);
    EXPECT_EQ(text->getLetter(8), nullptr);
    // é 9 + blank 4 + B 8 + '?' for the emoji 6 + its second unit 0 + プ 12.
    EXPECT_EQ(text->getContentSize(), engine::Size(39, 24));
    // The blank moves the pen by 4 but has no picture, hence the empty size.
    EXPECT_EQ(text->getLetter(3)->getContentSize(), engine::Size(0, 0));
}

// A broken sequence takes one letter for each of its maximal subparts, as
// many as the host is sent replacement characters for the same text.
TEST_F(LabelTest, BrokenSequencesTakeOneLetterPerMaximalSubpart) {
    for (const test_common::BrokenUtf8Case& c : test_common::brokenUtf8Cases()) {
        SCOPED_TRACE(c.name);
        // The expected units come from the shared case table, so label indices are held to the
        // same count of replacement characters as the other users of that table.
        EXPECT_EQ(label(c.bytes)->getStringLength(), static_cast<int>(c.units.size()));
    }
}

TEST_F(LabelTest, UnknownLettersDrawTheQuestionMarkWithOneLogLinePerText) {
    LogCapture log;
    engine::Label* text = label("AZZ");
    EXPECT_EQ(text->getContentSize().width, 10 + 6 + 6);
    // This is the rectangle of the '?' record in the font, 5 by 10 at (21, 1).
    EXPECT_EQ(text->getLetter(1)->getTextureRect(), engine::Rect(21, 1, 5, 10));
    // Two unknown letters in one text still make a single line. The assertion also guards the
    // index into lines() below.
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("U+005A"), std::string::npos);
    text->setDimensions(12, 0);  // relayout does not log again
    EXPECT_EQ(log.count(), 1u);
    // A new text is reported afresh, even though the same letter Z was already logged for the old
    // one.
    text->setString("ZA");
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(LabelTest, SetStringReplacesGlyphsAndColourReachesThem) {
    engine::Label* text = label("AB");
    text->setString("ABA");
    EXPECT_EQ(text->getString(), "ABA");
    EXPECT_EQ(text->getDescriptionText(), "ABA");
    EXPECT_EQ(text->getDescriptionType(), "Label");
    EXPECT_EQ(text->getChildrenCount(), 3u);
    text->setColor(engine::Color3B(10, 10, 255));
    // The colour is set on the label alone; the letter's displayed value shows that it is passed
    // down.
    EXPECT_EQ(text->getLetter(2)->getDisplayedColor(), engine::Color3B(10, 10, 255));
    text->setOpacity(51);
    EXPECT_EQ(text->getLetter(2)->getDisplayedOpacity(), 51);
}

TEST_F(LabelTest, ANewTextReusesTheLettersAndLaysThemOutAsAFreshLabel) {
    // Longer, shorter, with line breaks and blanks: each ends as a label made with that text.
    const std::vector<std::string> texts{"AB", "A\nBB A", "B", "", "AB?\nA", "BA B"};
    engine::Label* text = label("ABAB");
    for (const std::string& next : texts) {
        SCOPED_TRACE("\"" + next + "\"");
        // Null after the empty text, so the round that follows it has no letter to spoil or to
        // compare; the checks against a fresh label still run.
        engine::Sprite* first = text->getLetter(0);
        if (first) {
            // Changes made through a letter do not survive into the next text.
            first->setVisible(false);
            first->setColor(engine::Color3B::BLACK);
            first->setScale(3);
            // Nothing steps the actions in this loop, so this one can be gone at the end only if
            // setString dropped it.
            first->runAction(engine::DelayTime::create(5));
        }
        text->setString(next);
        // Reuse is checked by pointer, and only when both the old and the new text have a first
        // letter.
        if (first && text->getLetter(0)) {
            EXPECT_EQ(text->getLetter(0), first) << "the letter is reused";
        }
        engine::Label* fresh = label(next);
        EXPECT_EQ(text->getContentSize(), fresh->getContentSize());
        EXPECT_EQ(text->getChildrenCount(), fresh->getChildrenCount());
        const std::vector<engine::Quad> got = drawn(text);
        const std::vector<engine::Quad> expected = drawn(fresh);
        // Must stop the test on a mismatch, since the loop indexes both lists by the size of the
        // first.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t q = 0; q < got.size(); ++q) {
            EXPECT_EQ(got[q].sourceRect, expected[q].sourceRect);
            EXPECT_EQ(got[q].color, expected[q].color);
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(got[q].corners[c], expected[q].corners[c]);
        }
        for (int i = 0; i < text->getStringLength(); ++i) {
            // Both sides must agree on which indices have no letter before either letter is used.
            ASSERT_EQ(text->getLetter(i) == nullptr, fresh->getLetter(i) == nullptr);
            if (text->getLetter(i)) {
                EXPECT_EQ(text->getLetter(i)->getNumberOfRunningActions(), 0u);
                EXPECT_EQ(text->getLetter(i)->getContentSize(), fresh->getLetter(i)->getContentSize());
            }
        }
    }
}

TEST_F(LabelTest, GlyphsDrawAsSpritesOfThePagePicture) {
    engine::Label* text = label("A B");
    const std::vector<engine::Quad> quads = drawn(text);
    ASSERT_EQ(quads.size(), 2u);  // the blank has no picture
    // The font names its page without a folder, and the picture is found beside the font file.
    EXPECT_EQ(quads[0].image, folder_.file("tiny page.png"));
    EXPECT_EQ(quads[0].sourceRect, engine::Rect(1, 1, 8, 10));
    EXPECT_EQ(quads[1].sourceRect, engine::Rect(11, 1, 7, 10));
    // The image offset moves the rectangles on the page.
    engine::Label* shifted =
        engine::Label::createWithBMFont(font_, "A", engine::TextHAlignment::LEFT, 0, engine::Vec2(0, 20));
    // The offset (0, 20) is added to the glyph's place on the page: y goes from 1 to 21, and the
    // size is unchanged.
    EXPECT_EQ(shifted->getLetter(0)->getTextureRect(), engine::Rect(1, 21, 8, 10));
}

TEST_F(LabelTest, TrueTypeLabelsMeasureWithPlainMetrics) {
    // This test writes no such font file. The numbers follow from the size of 10: three letters
    // make a width of 18, 6 each, and two lines make a height of 24, 12 each.
    engine::Label* text = engine::Label::createWithTTF("abc\nd", "fonts/any.ttf", 10);
    EXPECT_TRUE(text->isTTF());
    EXPECT_EQ(text->getStringLength(), 5);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 18);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 24);
    // There are no letter sprites for this kind of label, although the string length still counts
    // every unit, line break included.
    EXPECT_EQ(text->getLetter(0), nullptr);
}

TEST_F(LabelTest, DamagedFontsGiveALabelThatShowsNothing) {
    const std::string good(TINY_FONT);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each entry spoils one thing in the good font. The first cut keeps "char id=66 x=1", half of
    // x=11; the second leaves whole lines but two of the six announced glyphs. The replaced
    // lengths are those of the text searched for, and page=3 lands in the record of A although the
    // font has one page. The binary header needs its explicit length of 7 because it contains zero
    // bytes.
    const Case cases[] = {
        {"truncated mid-record", good.substr(0, good.find("char id=66") + 14)},
        {"truncated after a record", good.substr(0, good.find("char id=66"))},
        {"random bytes", render_test::noiseBytes(700)},
        {"no common record", good.substr(good.find("page id"))},
        {"huge number",
         std::string(TINY_FONT).replace(good.find("xadvance=10"), 11, "xadvance=99999999999999")},
        {"line height zero", std::string(TINY_FONT).replace(good.find("lineHeight=12"), 13, "lineHeight=0")},
        {"glyph on a missing page",
         std::string(TINY_FONT).replace(good.find("page=0 chnl=15\r\nchar id=66"), 6, "page=3")},
        {"binary font", std::string("BMF\x03\x01\x00\x00", 7)},
        {"empty", ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own file name: damage is logged once per font file, so a shared name
        // would leave later cases without their log line.
        const std::string path = folder_.write("damaged" + std::to_string(index++) + ".fnt", c.bytes);
        LogCapture log;
        engine::Label* text = engine::Label::createWithBMFont(path, "AB\nA");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getContentSize(), engine::Size(0, 0));
        EXPECT_TRUE(drawn(text).empty());
        // The text is kept and still counted, A, B, line break and A, even though nothing is
        // measured or drawn.
        EXPECT_EQ(text->getStringLength(), 4);
        EXPECT_EQ(log.count(), 1u);
        engine::Label::createWithBMFont(path, "B");  // the damage is reported once per font file
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST(GeneratedFont, HasEveryPrintableAsciiGlyphAndTheCaptionKatakana) {
    const char* assets = std::getenv("TAPSTAGE_ASSETS");
    // Run outside CTest, the assets are found beside this source file.
    const std::string root =
        assets ? assets : (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string();
    const std::string fntPath = root + "/fonts/zorval65.fnt";
    // A file that cannot be opened reads as an empty string, which the assertion below turns into
    // a failure naming the path.
    const std::string text = [&] {
        std::ifstream in(fntPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    ASSERT_FALSE(text.empty()) << fntPath;
    engine::BitmapFont font;
    std::string error;
    ASSERT_TRUE(engine::BitmapFont::parse(text, fntPath, font, error)) << error;
    // The range runs from the blank to '~', 95 characters. The blank is included, so it too must
    // have a positive advance.
    for (uint32_t code = 0x20; code <= 0x7E; ++code) {
        const engine::BitmapFontGlyph* glyph = font.findGlyph(code);
        ASSERT_NE(glyph, nullptr) << code;
        EXPECT_GT(glyph->xAdvance, 0) << code;
    }
    const std::u16string caption = u"\u30D7\u30E9\u30A4\u30D0\u30B7\u30FC\u30DD\u30EA\u30B7\u30FC";
    // All these letters lie in the basic plane, so each UTF-16 unit is a whole code point and can
    // be looked up directly.
    for (char16_t unit : caption) {
        EXPECT_NE(font.findGlyph(unit), nullptr) << static_cast<int>(unit);
    }
    EXPECT_GE(font.getLineHeight(), 80);
    EXPECT_LE(font.getLineHeight(), 91);
    // Needed before the first page path is used below.
    ASSERT_EQ(font.getPagePaths().size(), 1u);

    LogCapture log;
    engine::Texture2D* page = engine::TextureCache::getInstance().addImage(font.getPagePaths()[0]);
    EXPECT_FALSE(page->isPlaceholder());
    // The picture's real size must equal the page size stated in the font, or the glyph rectangles
    // would not fit it.
    EXPECT_EQ(page->getContentSize(), font.getPageSize());
    engine::Label* captionLabel = engine::Label::createWithBMFont(
        fntPath, "\xE3\x83\x97\xE3\x83\xA9\xE3\x82\xA4\xE3\x83\x90\xE3\x82\xB7\xE3\x83\xBC 1,000 /sec.");
    // Six katakana and the twelve characters of " 1,000 /sec." make 18.
    EXPECT_EQ(captionLabel->getStringLength(), 18);
    EXPECT_GT(captionLabel->getContentSize().width, 0);
    EXPECT_EQ(captionLabel->getLineHeight(), font.getLineHeight());
    // Since an unknown letter would log a line, silence here also shows that the font covers the
    // whole caption.
    EXPECT_EQ(log.count(), 0u);
}

}  // namespace
