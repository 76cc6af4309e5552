#pragma once
// The argument list that a printf format consumes, so that designer texts from
// the settings table (or a downloaded copy of it) can be checked against what
// the code passes before they reach printf.

#include <string>

// Writes the conversions of `format` as a blank-separated list of argument
// classes: "d" (int), "lld" (64-bit int), "f" (double), "Lf" (long double),
// "s" (text); "%%" consumes nothing. Returns false, leaving `signature`
// unspecified, for anything the game never passes: %n, %p, wide texts, '*'
// widths, positional arguments, an unknown or unterminated conversion.
bool printfSignature(const std::string& format, std::string& signature);

// True when `format` consumes exactly the arguments of `signature`.
bool formatTakes(const std::string& format, const std::string& signature);

// The text of `format` with every conversion left out ("%%" kept as "%"): what
// the player sees of a designer text that does not fit its values.
std::string withoutConversions(const std::string& format);
