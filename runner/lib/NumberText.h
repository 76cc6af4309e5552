#pragma once
// Numbers as scripts and the command line write them. A read takes the whole
// text and refuses what its caller could not use as written: a number that is
// not finite or lies outside [lowest, highest], and, for whole numbers, a
// fraction, an exponent or more than 64 bits. Refusing beats a silent
// conversion that turns 1e30 into 1 or twenty nines into -1.

#include <cstdint>
#include <string>

bool readFiniteNumber(const std::string& text, double lowest, double highest, double& out);
// Digits with an optional sign.
bool readWholeNumber(const std::string& text, int64_t lowest, int64_t highest, int64_t& out);
