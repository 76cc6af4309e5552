#include "Script.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

bool isNumber(const std::string& text) {
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

bool isCount(const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0' && value >= 1 && value <= MAX_BLOCK_ROUNDS;
}

bool opensBlock(const ScriptCommand& c) {
    return c.name == "repeat" || c.name == "while-shown";
}

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Returns an empty text when the command is well formed, else what is wrong.
std::string checkCommand(const ScriptCommand& c) {
    const size_t n = c.args.size();
    auto numbers = [&](size_t from) {
        for (size_t i = from; i < n; ++i) {
            if (!isNumber(c.args[i]))
                return false;
        }
        return true;
    };
    if (c.name == "wait")
        return n == 1 && numbers(0) ? "" : "wait wants a number of seconds";
    if (c.name == "tap")
        return n == 1 ? "" : "tap wants one node name or path";
    if (c.name == "touch")
        return n == 2 && numbers(0) ? "" : "touch wants X Y";
    if (c.name == "swipe")
        return n == 5 && numbers(0) ? "" : "swipe wants X1 Y1 X2 Y2 SECONDS";
    if (c.name == "background" || c.name == "foreground" || c.name == "dump" || c.name == "account" ||
        c.name == "end") {
        return n == 0 ? "" : c.name + " takes no arguments";
    }
    if (c.name == "clock") {
        if (n == 1 && c.args[0].size() > 1 &&
            (c.args[0][0] == '+' || c.args[0][0] == '=' || c.args[0][0] == '-') &&
            isNumber(c.args[0].substr(1))) {
            return "";
        }
        return "clock wants +SECONDS, -SECONDS or =EPOCH";
    }
    if (c.name == "random")
        return n >= 1 && numbers(0) ? "" : "random wants one or more numbers";
    if (c.name == "set") {
        static const char* types[] = {"bool", "int", "float", "double", "string"};
        if (n < 2)
            return "set wants KEY TYPE VALUE";
        for (const char* type : types) {
            if (c.args[1] == type) {
                if (c.args[1] != "string" && n != 3)
                    return "set wants KEY TYPE VALUE";
                if (c.args[1] == "bool" && c.args[2] != "true" && c.args[2] != "false") {
                    return "a bool is true or false";
                }
                if ((c.args[1] == "int" || c.args[1] == "float" || c.args[1] == "double") &&
                    !isNumber(c.args[2])) {
                    return "set " + c.args[1] + " wants a number";
                }
                return "";
            }
        }
        return "set: unknown type '" + c.args[1] + "' (bool, int, float, double, string)";
    }
    if (c.name == "expect")
        return n >= 2 ? "" : "expect wants KEY VALUE";
    if (c.name == "expect-scene")
        return n == 1 && numbers(0) ? "" : "expect-scene wants a scene id";
    if (c.name == "expect-node")
        return n == 1 ? "" : "expect-node wants one node name or path";
    if (c.name == "locate")
        return n == 1 ? "" : "locate wants one node name or path";
    if (c.name == "repeat") {
        return n == 1 && isCount(c.args[0])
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
        result.commands.clear();
        return result;
    };
    std::vector<int> openBlocks;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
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
        const int index = static_cast<int>(result.commands.size());
        if (opensBlock(command)) {
            openBlocks.push_back(index);
        } else if (command.name == "end") {
            if (openBlocks.empty())
                return reject("end without repeat or while-shown", lineNumber);
            command.match = openBlocks.back();
            result.commands[openBlocks.back()].match = index;
            openBlocks.pop_back();
        }
        result.commands.push_back(std::move(command));
    }
    if (!openBlocks.empty()) {
        const ScriptCommand& open = result.commands[openBlocks.back()];
        return reject(open.name + " has no end", open.line);
    }
    return result;
}
