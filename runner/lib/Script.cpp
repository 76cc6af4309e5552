/*
 * Turns the text of a script into a flat list of commands that the runner can execute without
 * checking arguments again. parseScript cuts a line into a name, words and rest, and checkCommand
 * tests them and stores the converted numbers in the command. Blocks stay flat: a stack of open
 * blocks links an opener and its `end` by index. The first problem ends parsing and leaves an
 * error, a line number and no commands.
 */
#include "Script.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <sstream>

#include "NumberText.h"
#include "engine/base/Clock.h"

namespace {

// The longest move that can stay inside the clock's years, from one end to the other. Refusing
// longer ones here keeps the runner's sum with the current time far from overflow.
constexpr int64_t CLOCK_SPAN = engine::Clock::LATEST_EPOCH - engine::Clock::EARLIEST_EPOCH;

// Reads args[from, to) as reals within [lowest, highest] into c.numbers.
bool readNumbers(ScriptCommand& c, size_t from, size_t to, double lowest, double highest) {
    for (size_t i = from; i < to && i < c.args.size(); ++i) {
        double value = 0;
        if (!readFiniteNumber(c.args[i], lowest, highest, value))
            return false;
        // Appends, so a command may call this more than once with different ranges: swipe puts its
        // four coordinates at 0 to 3 and its seconds at 4. Numbers read before a failure do no
        // harm, as the script is then rejected.
        c.numbers.push_back(value);
    }
    return true;
}

// The same for whole numbers into c.wholes.
bool readWholes(ScriptCommand& c, size_t from, int64_t lowest, int64_t highest) {
    // Runs to the last argument, so a command that takes a fixed number of values has to check its
    // argument count first.
    for (size_t i = from; i < c.args.size(); ++i) {
        int64_t value = 0;
        if (!readWholeNumber(c.args[i], lowest, highest, value))
            return false;
        c.wholes.push_back(value);
    }
    return true;
}

// `clock =EPOCH` within the clock's years; `clock +S` and `clock -S` by at
// most their span (where the move lands is checked when it runs).
bool readClock(ScriptCommand& c) {
    // The caller must have checked that there is one argument. Words come from a stream split at
    // blanks, so the argument has at least one character.
    const std::string& arg = c.args[0];
    const std::string digits = arg.substr(1);
    int64_t value = 0;
    bool read = false;
    // An epoch keeps any sign of its own after the '='. After '+' or '-' a digit is required, so
    // "+-5" is refused. For a bare "+", digits[0] is the terminating null character, which is no
    // digit.
    if (arg[0] == '=') {
        read = readWholeNumber(digits, engine::Clock::EARLIEST_EPOCH, engine::Clock::LATEST_EPOCH, value);
    } else if ((arg[0] == '+' || arg[0] == '-') && std::isdigit(static_cast<unsigned char>(digits[0]))) {
        read = readWholeNumber(digits, 0, CLOCK_SPAN, value);
    }
    // A move is stored without its sign: "-60" gives 60, and the runner looks at the first
    // character of the argument for the direction.
    if (read)
        c.wholes.push_back(value);
    return read;
}

bool opensBlock(const ScriptCommand& c) {
    // A new kind of block needs its name here and a branch in ScriptRunner::enterBlock, which
    // treats any opener other than repeat as while-shown.
    return c.name == "repeat" || c.name == "while-shown";
}

std::string trim(const std::string& text) {
    // The carriage return counts as blank, so scripts with Windows line ends parse the same.
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Returns an empty text when the command is well formed (its numbers then
// read into it), else what is wrong.
std::string checkCommand(ScriptCommand& c) {
    // In the conditions below, the argument count is tested before the numbers are read. The
    // runner indexes args, numbers and wholes without checks and depends on this.
    const size_t n = c.args.size();
    const std::string waitLimit = std::to_string(static_cast<int>(MAX_WAIT_SECONDS));
    const std::string pointLimit = std::to_string(static_cast<int>(MAX_DESIGN_COORDINATE));
    auto points = [&](size_t count) {
        return readNumbers(c, 0, count, -MAX_DESIGN_COORDINATE, MAX_DESIGN_COORDINATE);
    };
    if (c.name == "wait") {
        return n == 1 && readNumbers(c, 0, 1, 0, MAX_WAIT_SECONDS)
                   ? ""
                   : "wait wants a number of seconds from 0 to " + waitLimit;
    }
    if (c.name == "tap")
        return n == 1 ? "" : "tap wants one node name or path";
    if (c.name == "touch")
        return n == 2 && points(2) ? "" : "touch wants X Y, each within " + pointLimit + " of 0";
    if (c.name == "swipe") {
        if (n == 5 && points(4) && readNumbers(c, 4, 5, 0, MAX_WAIT_SECONDS))
            return "";
        return "swipe wants X1 Y1 X2 Y2 SECONDS (points within " + pointLimit + " of 0, from 0 to " +
               waitLimit + " seconds)";
    }
    if (c.name == "background" || c.name == "foreground" || c.name == "dump" || c.name == "account" ||
        c.name == "end") {
        return n == 0 ? "" : c.name + " takes no arguments";
    }
    if (c.name == "clock") {
        if (n == 1 && readClock(c))
            return "";
        return "clock wants +SECONDS, -SECONDS or =EPOCH, whole seconds within the years 1 to 9999 (epoch " +
               std::to_string(engine::Clock::EARLIEST_EPOCH) + " to " +
               std::to_string(engine::Clock::LATEST_EPOCH) + ")";
    }
    if (c.name == "random")
        return n >= 1 && readWholes(c, 0, 0, UINT32_MAX) ? ""
                                                         : "random wants whole numbers from 0 to 4294967295";
    if (c.name == "set") {
        static const char* types[] = {"bool", "int", "float", "double", "string"};
        if (n < 2)
            return "set wants KEY TYPE VALUE";
        for (const char* type : types) {
            if (c.args[1] == type) {
                // A string may have several words or none at all, because the runner takes it from
                // the rest of the line. The other types need exactly one value.
                if (c.args[1] != "string" && n != 3)
                    return "set wants KEY TYPE VALUE";
                if (c.args[1] == "bool" && c.args[2] != "true" && c.args[2] != "false") {
                    return "a bool is true or false";
                }
                // The value goes into wholes here and into numbers for float and double, so the
                // runner has to read it from the matching list.
                if (c.args[1] == "int" && !readWholes(c, 2, INT64_MIN, INT64_MAX))
                    return "set int wants a whole number of at most 64 bits";
                if (c.args[1] == "float" && !readNumbers(c, 2, 3, -FLT_MAX, FLT_MAX))
                    return "set float wants a finite number within the range of a float";
                if (c.args[1] == "double" && !readNumbers(c, 2, 3, -DBL_MAX, DBL_MAX))
                    return "set double wants a finite number";
                return "";
            }
        }
        return "set: unknown type '" + c.args[1] + "' (bool, int, float, double, string)";
    }
    // The count is a minimum because the expected value may contain blanks.
    if (c.name == "expect")
        return n >= 2 ? "" : "expect wants KEY VALUE";
    if (c.name == "expect-scene")
        return n == 1 && readWholes(c, 0, INT_MIN, INT_MAX) ? "" : "expect-scene wants a scene id";
    if (c.name == "expect-node")
        return n == 1 ? "" : "expect-node wants one node name or path";
    if (c.name == "locate")
        return n == 1 ? "" : "locate wants one node name or path";
    if (c.name == "repeat") {
        return n == 1 && readWholes(c, 0, 1, MAX_BLOCK_ROUNDS)
                   ? ""
                   : "repeat wants a whole number of rounds from 1 to " + std::to_string(MAX_BLOCK_ROUNDS);
    }
    if (c.name == "while-shown")
        return n == 1 ? "" : "while-shown wants one node name or path";
    if (c.name == "host")
        return n == 1 ? "" : "host wants the name of one host callback";
    if (c.name == "screenshot")
        return c.rest.empty() ? "screenshot wants a FILE to write" : "";
    return "unknown command '" + c.name + "'";
}

}  // namespace

ScriptParseResult parseScript(const std::string& text) {
    ScriptParseResult result;
    auto reject = [&result](const std::string& problem, int line) {
        result.error = problem;
        result.errorLine = line;
        // Leaves nothing to run in a rejected script, even when the earlier lines were good.
        result.commands.clear();
        return result;
    };
    // Holds indices into result.commands, innermost block last. References would not survive the
    // growth of that vector.
    std::vector<int> openBlocks;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that errors name the line as an
        // editor shows it.
        ++lineNumber;
        size_t hash = raw.find('#');
        // A '#' inside a string value of `set`/`expect` would be cut; values in scripts have none.
        std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty())
            continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::istringstream words(line);
        words >> command.name;
        size_t after = line.find_first_of(" \t");
        command.rest = after == std::string::npos ? "" : trim(line.substr(after));
        for (std::string word; words >> word;) {
            command.args.push_back(word);
        }
        std::string problem = checkCommand(command);
        if (!problem.empty())
            return reject(problem, lineNumber);
        // The position this command will get when it is pushed below, so it must be taken before
        // the push.
        const int index = static_cast<int>(result.commands.size());
        if (opensBlock(command)) {
            openBlocks.push_back(index);
        } else if (command.name == "end") {
            if (openBlocks.empty())
                return reject("end without repeat or while-shown", lineNumber);
            // For repeat, tap, end at indices 0, 1 and 2, the end gets match 0 and the repeat gets
            // match 2. Other commands keep -1, by which the runner tells them from blocks.
            command.match = openBlocks.back();
            result.commands[openBlocks.back()].match = index;
            openBlocks.pop_back();
        }
        result.commands.push_back(std::move(command));
    }
    if (!openBlocks.empty()) {
        // Names the innermost open block. The message and the line number are formed before reject
        // runs, so its clearing of the commands does not affect them, although `open` refers into
        // that list.
        const ScriptCommand& open = result.commands[openBlocks.back()];
        return reject(open.name + " has no end", open.line);
    }
    return result;
}
