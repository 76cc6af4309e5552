#pragma once
// The whole command-line program, callable from tests: returns the exit code.

#include <iosfwd>

int runGameMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
