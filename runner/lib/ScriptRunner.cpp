/*
 * Executes a parsed script against the game session, one command after the other, and reports how
 * it ended. run() parses first, so a malformed script changes nothing in the game, then hooks a
 * PlayAccount to the session's frames for the length of the run. runCommands walks the flat list
 * with an index, jumping between the two ends of a block, and execute() does the work of the other
 * commands. A failure goes through fail(), which keeps the message and the result code, and ends
 * the run.
 */
#include "ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "GameSession.h"
#include "StopSignals.h"
#include "app/HostCallbacks.h"
#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

#ifdef TAPSTAGE_DESKTOP
#include "engine/desktop/Screenshot.h"
#endif

namespace {

bool parseNumber(const std::string& text, double& out) {
    // Without this test an empty text would pass as 0, since strtod stops at once on the
    // terminating null.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "12x" stops at the x and is no number. `out` is written in
    // either case, so it counts only when the result is true.
    return end && *end == '\0';
}

engine::Vec2 pointAt(const ScriptCommand& c, size_t first) {
    // `first` is the index of X, with Y right behind it. A swipe uses 0 for its start and 2 for
    // its end.
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}

// The value of `set` and `expect`: the rest of the line after the first words.
std::string valueAfterWords(const std::string& rest, int words) {
    // For "title string two words" and two words to skip, the result is "two words", with the
    // blanks inside kept. If the line ends before a value, the result is empty.
    size_t pos = 0;
    for (int i = 0; i < words; ++i) {
        pos = rest.find_first_not_of(" \t", pos);
        pos = rest.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
    }
    pos = rest.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : rest.substr(pos);
}

}  // namespace

bool saveScreenshot(const std::string& file, std::string& error) {
#ifdef TAPSTAGE_DESKTOP
    return engine::saveScreenshot(file, error);
#else
    // A script with a screenshot command still parses in such a build. The command fails when it
    // is reached, with this text as the reason.
    error = "this build has no desktop backend (SDL2 was not found), so it cannot draw pictures";
    (void)file;
    return false;
#endif
}

bool savedValueMatches(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return true;
    if (expected == "true")
        return actual == "1";
    if (expected == "false")
        return actual == "0";
    double a = 0, e = 0;
    // Numbers are compared by value, so an expected "1.5" matches a saved "1.50". There is no
    // tolerance: the two doubles must be equal.
    return parseNumber(actual, a) && parseNumber(expected, e) && a == e;
}

ScriptRunner::Result ScriptRunner::run(const std::string& scriptText) {
    ScriptParseResult parsed = parseScript(scriptText);
    if (!parsed.error.empty()) {
        failure_ = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
        out_ << failure_ << "\n";
        return BAD_SCRIPT;
    }
    // Made after parsing and before the first command, so its baseline is the state in which the
    // script finds the game. A new run starts a new account.
    account_ = std::make_unique<PlayAccount>();
    session_.setFrameObserver([this] { account_->afterFrame(); });
    Result result = runCommands(parsed.commands);
    // The observer captures this runner, so it is taken off before returning and the session does
    // not keep a callback into it.
    session_.setFrameObserver(nullptr);
    return result;
}

ScriptRunner::Result ScriptRunner::runCommands(const std::vector<ScriptCommand>& commands) {
    // One counter for each command index, of which the block openers use theirs. Nested blocks
    // therefore count independently.
    std::vector<int> rounds(commands.size(), 0);
    size_t next = 0;
    while (next < commands.size()) {
        const ScriptCommand& command = commands[next];
        // Tested before every step, jumps included, so a signal also ends a script that is going
        // round in a block.
        if (StopSignals::requested())
            return interrupted(command.line);
        // Has to be tested before the match below, because an end has a match too. It jumps back
        // to its opener, which decides about another round.
        if (command.name == "end") {
            next = static_cast<size_t>(command.match);
            continue;
        }
        if (command.match >= 0) {
            bool enter = false;
            if (!enterBlock(command, rounds[next], enter))
                return result_;
            // Leaving a block continues after its end. Landing on the end itself would lead back
            // to the opener and start the block again.
            next = enter ? next + 1 : static_cast<size_t>(command.match) + 1;
            continue;
        }
        if (!execute(command))
            return result_;
        if (command.name == "set") {
            // The written values become the new baseline. With afterCommand here, a script that
            // sets a class count would appear to have bought members.
            account_->acceptSavedState();
        } else {
            account_->afterCommand();
        }
        ++next;
    }
    // A signal during the last command cut it short: that is no pass.
    if (StopSignals::requested() && !commands.empty())
        return interrupted(commands.back().line);
    return PASSED;
}

ScriptRunner::Result ScriptRunner::interrupted(int line) {
    out_ << "script stopped by signal " << StopSignals::signalNumber() << " at line " << line << "\n";
    return INTERRUPTED;
}

bool ScriptRunner::enterBlock(const ScriptCommand& c, int& rounds, bool& enter) {
    if (c.name == "repeat") {
        // For "repeat 2" the opener is reached with 0, 1 and 2 rounds done: it enters twice, then
        // leaves.
        enter = rounds < c.wholes[0];
    } else {
        enter = session_.findVisibleNode(c.args[0]) != nullptr;
        // Reached when the node is still visible after the full number of rounds. A node that
        // vanishes in the last permitted round is no failure.
        if (enter && rounds >= MAX_BLOCK_ROUNDS) {
            return fail(
                c, "'" + c.args[0] + "' still shown after " + std::to_string(MAX_BLOCK_ROUNDS) + " rounds",
                EXPECTATION_FAILED);
        }
    }
    // Leaving resets the rounds, so that a block nested in another starts afresh each time.
    rounds = enter ? rounds + 1 : 0;
    return true;
}

// Returns false so that callers can record a failure and leave in one statement. runCommands then
// returns the result_ set here.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message, Result result) {
    failure_ = "line " + std::to_string(command.line) + ": " + message;
    out_ << failure_ << "\n";
    result_ = result;
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    const auto& a = c.args;
    if (c.name == "wait") {
        // The numbers were converted and range-checked by the parser, so this function indexes
        // them directly. A change to the order in checkCommand has to be repeated here.
        session_.advance(c.numbers[0]);
    } else if (c.name == "tap") {
        std::string error;
        if (!session_.tap(a[0], error))
            return fail(c, "tap " + a[0] + ": " + error, EXPECTATION_FAILED);
    } else if (c.name == "touch") {
        session_.touch(pointAt(c, 0));
    } else if (c.name == "swipe") {
        session_.swipe(pointAt(c, 0), pointAt(c, 2), c.numbers[4]);
    } else if (c.name == "background") {
        session_.enterBackground();
    } else if (c.name == "foreground") {
        session_.enterForeground();
    } else if (c.name == "clock") {
        if (a[0][0] == '=') {
            engine::Clock::setFixed(c.wholes[0]);
        } else {
            // Both within the clock's years, so neither sum nor difference overflows.
            const int64_t now = engine::Clock::now();
            // The size of the move has no sign, so the argument's first character gives the
            // direction. At 1000, "+60" leads to 1060 and "-60" to 940.
            const int64_t to = a[0][0] == '-' ? now - c.wholes[0] : now + c.wholes[0];
            // The parser cannot check this, since the outcome depends on the clock at this moment.
            // The clock is left as it was when the move is refused.
            if (to < engine::Clock::EARLIEST_EPOCH || to > engine::Clock::LATEST_EPOCH) {
                return fail(c,
                            "clock " + a[0] + " would leave the years 1 to 9999 (the clock is at " +
                                std::to_string(now) + ")",
                            BAD_SCRIPT);
            }
            engine::Clock::setFixed(to);
        }
    } else if (c.name == "random") {
        std::vector<uint32_t> values;
        for (int64_t v : c.wholes)
            values.push_back(static_cast<uint32_t>(v));
        engine::Random::queue(values);
    } else if (c.name == "set") {
        auto* store = engine::UserDefault::getInstance();
        const char* key = a[0].c_str();
        const std::string& type = a[1];
        // Used as it is for string and bool. The numeric types take the value converted by the
        // parser instead.
        std::string value = valueAfterWords(c.rest, 2);
        if (type == "bool")
            store->setBoolForKey(key, value == "true");
        if (type == "int")
            store->setInteger64ForKey(key, c.wholes[0]);
        if (type == "float")
            store->setFloatForKey(key, static_cast<float>(c.numbers[0]));
        if (type == "double")
            store->setDoubleForKey(key, c.numbers[0]);
        if (type == "string")
            store->setStringForKey(key, value);
        store->flush();
    } else if (c.name == "expect") {
        std::string expected = valueAfterWords(c.rest, 1);
        auto actual = engine::UserDefault::getInstance()->describeValue(a[0].c_str());
        std::string seen = actual ? *actual : "<none>";
        if (!savedValueMatches(seen, expected)) {
            return fail(c, "expected " + a[0] + " = " + expected + ", saw " + seen, EXPECTATION_FAILED);
        }
    } else if (c.name == "expect-scene") {
        const int64_t expected = c.wholes[0];
        int seen = GameManager::getInstance()->sceneId;
        if (seen != expected) {
            return fail(c, "expected scene " + a[0] + ", saw " + std::to_string(seen), EXPECTATION_FAILED);
        }
    } else if (c.name == "expect-node") {
        if (!session_.findVisibleNode(a[0])) {
            return fail(c, "expected a visible node '" + a[0] + "'", EXPECTATION_FAILED);
        }
    } else if (c.name == "locate") {
        engine::Node* node = session_.findVisibleNode(a[0]);
        if (!node)
            return fail(c, "locate: no visible node '" + a[0] + "'", EXPECTATION_FAILED);
        const engine::Vec2 centre = nodeCentreInWorld(node);
        char where[64];
        std::snprintf(where, sizeof where, " at %.1f %.1f\n", centre.x, centre.y);
        out_ << a[0] << where;
    } else if (c.name == "account") {
        out_ << account_->describe();
    } else if (c.name == "host") {
        // An unknown callback name is a mistake in the script, hence BAD_SCRIPT instead of a
        // failed expectation.
        if (!host::fireHostCallback(a[0]))
            return fail(c, "host: no callback '" + a[0] + "'", BAD_SCRIPT);
    } else if (c.name == "dump") {
        out_ << session_.dumpTree();
    } else if (c.name == "screenshot") {
        std::string error;
        // Takes the rest of the line instead of the first argument, so blanks in the file name are
        // kept.
        if (!saveScreenshot(c.rest, error))
            return fail(c, "screenshot: " + error, EXPECTATION_FAILED);
        out_ << "screenshot: " << c.rest << "\n";
    } else {
        // The parser already refuses unknown names, so this catches a command that was added to
        // checkCommand but has no branch here.
        return fail(c, "unknown command '" + c.name + "'", BAD_SCRIPT);
    }
    return true;
}
