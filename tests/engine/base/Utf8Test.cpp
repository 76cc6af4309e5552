/*
 * Checks UTF-8 reading one character at a time with decodeUtf8, which moves the caller's position
 * past what it read, and whole texts with utf8ToUtf16. Broken input gives replacement characters
 * and reading goes on.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "BrokenUtf8.h"

TEST(Utf8, EveryScalarValueReadsBackWholeFromItsOwnBytes) {
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        // Surrogates are not scalar values and have no valid UTF-8 form.
        if (code >= 0xD800 && code <= 0xDFFF) {
            continue;
        }
        std::string bytes;
        test_common::appendUtf8(bytes, code);
        size_t at = 0;
        const char32_t read = engine::decodeUtf8(bytes, at);
        if (read != code || at != bytes.size()) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(code) << " read as U+"
                          << static_cast<uint32_t>(read) << " after " << std::dec << at << " bytes";
            // Stops at the first failure, as one fault could otherwise report over a million
            // times.
            return;
        }
    }
}

TEST(Utf8, BrokenSequencesGiveOneReplacementPerMaximalSubpart) {
    for (const test_common::BrokenUtf8Case& c : test_common::brokenUtf8Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::utf8ToUtf16(c.bytes), c.units);
        // Labels read a new text into the units of the old one.
        std::u16string reused = u"left over";
        engine::utf8ToUtf16(c.bytes, reused);
        EXPECT_EQ(reused, c.units);
    }
}

// A sequence that breaks takes only the bytes before the breaking one, which
// starts the next read.
TEST(Utf8, ABrokenSequenceStopsBeforeTheByteThatBrokeIt) {
    // The literal is split because a hex escape takes every hex digit that follows, so "\x9FA"
    // would be read as one escape. The broken sequences fill bytes 0-1 and 3-4, with the letter at
    // 2 and a whole character at 5-7.
    const std::string text =
        "\xF0\x9F"
        "A\xE3\x81\xE3\x81\x82";
    size_t at = 0;
    EXPECT_EQ(engine::decodeUtf8(text, at), engine::REPLACEMENT_CHARACTER);
    EXPECT_EQ(at, 2u);
    EXPECT_EQ(engine::decodeUtf8(text, at), U'A');
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(engine::decodeUtf8(text, at), engine::REPLACEMENT_CHARACTER);
    EXPECT_EQ(at, 5u);
    EXPECT_EQ(engine::decodeUtf8(text, at), U'\u3042');
    EXPECT_EQ(at, text.size());
}
