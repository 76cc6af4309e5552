/*
 * Reads numbers strictly: a text is accepted only when all of it is used and the value is in
 * range, and `out` is written only then.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

bool readFiniteNumber(const std::string& text, double lowest, double highest, double& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "5s" stops before the terminator and is refused; 1e999 overflows to infinity and fails
    // isfinite.
    if (end == nullptr || *end != '\0' || !std::isfinite(value) || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

bool readWholeNumber(const std::string& text, int64_t lowest, int64_t highest, int64_t& out) {
    // from_chars takes a minus but no plus.
    const char* begin = text.c_str();
    // "+5" reads as 5, while "+-5" keeps its plus and is refused.
    if (*begin == '+' && begin[1] != '-')
        ++begin;
    const char* end = text.c_str() + text.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}
