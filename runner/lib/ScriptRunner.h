#pragma once
// Runs a parsed script against a live game session.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "PlayAccount.h"
#include "Script.h"

class GameSession;

class ScriptRunner {
public:
    enum Result { PASSED = 0, EXPECTATION_FAILED = 1, BAD_SCRIPT = 2, INTERRUPTED = 3 };

    ScriptRunner(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    // Runs every command; stops at the first failed expectation or bad command.
    Result run(const std::string& scriptText);
    // What the last run did (empty before a run).
    std::string describeAccount() const { return account_ ? account_->describe() : ""; }
    const std::string& getFailure() const { return failure_; }

private:
    Result runCommands(const std::vector<ScriptCommand>& commands);
    // Where the program goes after a block's opening command: into the block or past its end.
    bool enterBlock(const ScriptCommand& command, int& rounds, bool& enter);
    bool execute(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, const std::string& message, Result result);
    // A stop signal came before or during the command of `line`.
    Result interrupted(int line);

    GameSession& session_;
    std::ostream& out_;
    std::string failure_;
    Result result_ = PASSED;
    std::unique_ptr<PlayAccount> account_;
};

// The last drawn frame as a PNG at `file`; false (with the reason) when it
// cannot be written or the build cannot draw.
bool saveScreenshot(const std::string& file, std::string& error);

// True when the text a saved value reads as matches the expected text: the
// same text, the same number, or true/false for a bool stored as 1/0.
bool savedValueMatches(const std::string& actual, const std::string& expected);
