// Numbers on the command line: what each option takes, and that anything
// beyond it (too large for its type, not finite, trailing text) is refused
// instead of read as some other number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Options.h"

namespace {

// Puts a program name in argv[0], as a real command line does, and hands the rest to parseOptions.
// The pointers lead into args, so they hold only during this call.
bool parses(const std::vector<std::string>& args, Options& options, std::string& error) {
    std::vector<const char*> argv{"tapstage"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

}  // namespace

TEST(Options, RefusesNumbersBeyondWhatEachOptionTakes) {
    // Most cases sit just past a limit or would turn into a plausible number if cut short:
    // 4294968432 is 2^32 + 1136, so a 32-bit read would give a normal height. 16385 and 10000001
    // are one above the largest accepted values.
    const std::vector<std::vector<std::string>> cases = {
        {"--frame", "4294967936x1136"},  // 2^32 + 640 wide
        {"--frame", "640x4294968432"},
        {"--frame", "99999999999999999999x1136"},
        {"--frame", "640x1136x2"},
        {"--frame", "640.5x1136"},
        {"--frame", "0x1136"},
        {"--frame", "16385x1136"},
        {"--frame", "-640x1136"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e300"},
        {"--seconds", "-1"},
        {"--seconds", "10000001"},
        {"--seconds", ""},
        {"--window-scale", "nan"},
        {"--window-scale", "inf"},
        {"--window-scale", "4.5"},
        {"--window-scale", "0.05"},
    };
    for (const auto& args : cases) {
        // Options and error are new for each case, so a message left by an earlier case cannot
        // satisfy the check below.
        SCOPED_TRACE(args[0] + " " + args[1]);
        Options options;
        std::string error;
        EXPECT_FALSE(parses(args, options, error));
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(Options, ReadsNumbersAtTheEdgesOfTheirRanges) {
    Options options;
    std::string error;
    ASSERT_TRUE(
        parses({"--frame", "16384x1", "--seconds", "10000000", "--window-scale", "0.1"}, options, error))
        << error;
    EXPECT_EQ(options.frame.width, 16384);
    EXPECT_EQ(options.frame.height, 1);
    EXPECT_EQ(*options.seconds, 10000000);
    EXPECT_FLOAT_EQ(options.windowScale, 0.1f);
    // The second parse reuses the same options, so its values must replace the first ones. It also
    // takes a capital X between width and height.
    ASSERT_TRUE(parses({"--frame", "320X568", "--seconds", "0", "--window-scale", "4"}, options, error))
        << error;
    EXPECT_EQ(options.frame.width, 320);
    EXPECT_EQ(*options.seconds, 0);
}
