#pragma once
// The whole command-line program, callable from tests: returns the exit code.

#include <iosfwd>

int runGameMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Exit codes besides a script's (0 passed, 1 an expectation failed, 2 a bad
// script or option) and 128 + a stop signal.
constexpr int EXIT_DATA_FOLDER_IN_USE = 4;  // another game holds the data folder; nothing was played
constexpr int EXIT_NOT_SAVED = 5;           // the run ended with changes it could not save
