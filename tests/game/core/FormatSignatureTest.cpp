/*
 * Checks how printf formats are reduced to a signature, a list of argument classes separated by
 * spaces, and how a format is matched against one.
 */
#include <gtest/gtest.h>

#include "core/FormatSignature.h"

TEST(FormatSignature, ConversionsAsArgumentClasses) {
    struct Case {
        const char* format;
        bool accepted;
        const char* signature;
    };
    // Flags, width and precision leave no trace, %% takes no argument, and %i and %x both count as
    // d: "%+5i%%%x" gives "d d".
    const Case cases[] = {
        {"plain text", true, ""},
        {"100%% sure", true, ""},
        {"%s x%d", true, "s d"},
        {"%02d:%02d", true, "d d"},
        {"x%.1f for %d min\nowned: %d", true, "f d d"},
        {"%lld %s", true, "lld s"},
        {"%-8.3Lf", true, "Lf"},
        {"%+5i%%%x", true, "d d"},
        {"%n", false, ""},
        {"%p", false, ""},
        {"%*d", false, ""},
        {"%1$s", false, ""},
        {"%ls", false, ""},
        {"ends with %", false, ""},
        {"%y", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::string signature;
        ASSERT_EQ(printfSignature(c.format, signature), c.accepted);
        // The signature is compared for accepted formats alone; a refused one promises nothing
        // about the string.
        if (c.accepted) {
            EXPECT_EQ(signature, c.signature);
        }
    }
}

// Too many arguments, too few and one of another class are all refused.
TEST(FormatSignature, FormatTakesExactlyTheArguments) {
    EXPECT_TRUE(formatTakes("%s/sec", "s"));
    EXPECT_FALSE(formatTakes("%s/sec %d", "s"));
    EXPECT_FALSE(formatTakes("per sec", "s"));
    EXPECT_FALSE(formatTakes("%d", "s"));
}
