/*
 * Reduces a printf format to the list of argument classes it consumes, so that two formats can be
 * compared as plain text. printfSignature and withoutConversions walk the format the same way,
 * handling "%%" themselves and leaving any other '%' to parseConversion, which moves the shared
 * index on. The first stops at a refused conversion, while the second skips it and goes on.
 */
#include "core/FormatSignature.h"

#include <cstring>

namespace {

// One conversion starting just after its '%'; advances `i` past it.
bool parseConversion(const std::string& format, size_t& i, std::string& argument) {
    // The parts are read in printf's order: flags, width, precision, length, letter. For "%-5.2Lf"
    // the length is "L" and the letter 'f', giving "Lf". A '*' or the '$' of "%1$d" is taken for
    // the letter and refused.
    const size_t n = format.size();
    while (i < n && std::strchr("-+ #0'", format[i]) != nullptr) {
        ++i;
    }
    while (i < n && format[i] >= '0' && format[i] <= '9') {
        ++i;
    }
    if (i < n && format[i] == '.') {
        ++i;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            ++i;
        }
    }
    std::string length;
    while (i < n && std::strchr("hlLjztq", format[i]) != nullptr) {
        length += format[i];
        ++i;
    }
    // The text ended before a conversion letter, as in "50%".
    if (i >= n) {
        return false;
    }
    const char conversion = format[i++];
    if (std::strchr("diouxXc", conversion) != nullptr) {
        // Variadic calls promote char and short to int, so "%c", "%hd" and "%hhd" all take a plain
        // int.
        if (length.empty() || length == "h" || length == "hh") {
            argument = "d";
            return true;
        }
        if (conversion != 'c' && (length == "l" || length == "ll" || length == "j" || length == "z" ||
                                  length == "t" || length == "q")) {
            argument = "lld";
            return true;
        }
        return false;
    }
    if (std::strchr("fFeEgGaA", conversion) != nullptr) {
        if (length.empty() || length == "l") {
            argument = "f";
            return true;
        }
        if (length == "L") {
            argument = "Lf";
            return true;
        }
        return false;
    }
    // Any length before 's' is refused, since "%ls" would read wide characters.
    if (conversion == 's' && length.empty()) {
        argument = "s";
        return true;
    }
    return false;
}

}  // namespace

bool printfSignature(const std::string& format, std::string& signature) {
    signature.clear();
    for (size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        std::string argument;
        if (!parseConversion(format, i, argument)) {
            return false;
        }
        // The separator goes in only between entries, so "%s: %d%%" gives "s d" and a format
        // without conversions gives an empty signature.
        if (!signature.empty()) {
            signature += ' ';
        }
        signature += argument;
    }
    return true;
}

bool formatTakes(const std::string& format, const std::string& signature) {
    std::string actual;
    // Comparing the whole text makes number and order count: "%s %d" does not match "d s".
    return printfSignature(format, actual) && actual == signature;
}

std::string withoutConversions(const std::string& format) {
    std::string text;
    for (size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            text += format[i++];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            text += '%';
            ++i;
            continue;
        }
        std::string ignored;
        // On success the index already stands past the conversion, so nothing is copied: "Lv %d!"
        // becomes "Lv !".
        if (!parseConversion(format, i, ignored)) {
            // An unknown conversion: skip its letters up to the next blank or '%'.
            while (i < format.size() && format[i] != ' ' && format[i] != '%') {
                ++i;
            }
        }
    }
    return text;
}
