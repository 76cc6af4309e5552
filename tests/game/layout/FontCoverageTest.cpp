// Every text the settings table can show is drawn by the game's bitmap font:
// a character without a glyph would leave a gap in its label.

#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "core/GameManager.h"
#include "engine/base/Utf8.h"
#include "engine/base/Value.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/BitmapFontCache.h"

namespace {

// The code points of a UTF-8 text, read as labels read it: a broken sequence
// gives U+FFFD.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    size_t at = 0;
    while (at < text.size()) {
        out.push_back(engine::decodeUtf8(text, at));
    }
    return out;
}

void expectGlyphs(const engine::BitmapFont& font, const engine::Value& value, const std::string& where) {
    switch (value.getType()) {
        case engine::Value::Type::String:
            for (char32_t code : codePoints(value.asString())) {
                if (code < 0x20)
                    continue;
                EXPECT_NE(font.findGlyph(code), nullptr)
                    << where << ": no glyph for U+" << std::hex << static_cast<uint32_t>(code) << " in \""
                    << value.asString() << "\"";
            }
            break;
        case engine::Value::Type::Map:
            for (const auto& [key, v] : value.asValueMap())
                expectGlyphs(font, v, where + "/" + key);
            break;
        case engine::Value::Type::Vector: {
            size_t index = 0;
            for (const engine::Value& v : value.asValueVector())
                expectGlyphs(font, v, where + "/" + std::to_string(index++));
            break;
        }
        default:
            break;
    }
}

TEST(FontCoverageTest, EverySettingsTextHasItsGlyphsInTheGameFont) {
    GameHarness game;
    game.launch();
    std::shared_ptr<const engine::BitmapFont> font =
        engine::BitmapFontCache::getInstance().getFont("fonts/zorval65.fnt");
    ASSERT_NE(font, nullptr);
    ASSERT_FALSE(font->isEmpty());
    expectGlyphs(*font, engine::Value(GameManager::getInstance()->settings), "settings");
    // The inquiry dialog's privacy caption is the one shown text outside the table.
    expectGlyphs(*font, engine::Value(std::string("プライバシーポリシー")), "privacy caption");
}

}  // namespace
