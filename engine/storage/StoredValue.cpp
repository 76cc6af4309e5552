#include "engine/storage/StoredValue.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

const char* skipSpaces(const char* begin, const char* end) {
    while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) {
        ++begin;
    }
    return begin;
}

const char* skipPlus(const char* begin, const char* end) {
    if (begin != end && *begin == '+') {
        ++begin;
    }
    return begin;
}

std::optional<int64_t> truncateToInteger(double value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr double LIMIT = 9223372036854775808.0;
    if (value >= LIMIT) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -LIMIT) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// Locale-independent decimal parse of a leading number ("1234.500000" is a real).
std::optional<double> parseReal(const std::string& text) {
    const char* end = text.data() + text.size();
    const char* begin = skipPlus(skipSpaces(text.data(), end), end);
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unset on overflow; keep the sign's infinity.
        return (begin != end && *begin == '-') ? -HUGE_VAL : HUGE_VAL;
    }
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> parseInteger(const std::string& text) {
    const char* end = text.data() + text.size();
    const char* begin = skipPlus(skipSpaces(text.data(), end), end);
    int64_t value = 0;
    const auto result = std::from_chars(begin, end, value);
    const bool realForm =
        result.ptr != end && (*result.ptr == '.' || *result.ptr == 'e' || *result.ptr == 'E');
    if (result.ec == std::errc() && !realForm) {
        return value;
    }
    // Six-decimal or exponent forms, and integers beyond 64 bits, go through the real parse.
    const std::optional<double> real = parseReal(text);
    return real ? truncateToInteger(*real) : std::nullopt;
}

}  // namespace

StoredValue StoredValue::ofInteger(int64_t value) {
    StoredValue stored;
    stored.kind_ = Kind::Integer;
    stored.integer_ = value;
    return stored;
}

StoredValue StoredValue::ofReal(double value) {
    StoredValue stored;
    stored.kind_ = Kind::Real;
    stored.real_ = value;
    return stored;
}

StoredValue StoredValue::ofText(std::string value) {
    StoredValue stored;
    stored.kind_ = Kind::Text;
    stored.text_ = std::move(value);
    return stored;
}

bool StoredValue::asBool() const {
    switch (kind_) {
        case Kind::Integer:
            return integer_ != 0;
        case Kind::Real:
            return real_ != 0.0;
        case Kind::Text:
            break;
    }
    if (text_.empty() || text_ == "false") {
        return false;
    }
    const std::optional<double> number = parseReal(text_);
    return number ? *number != 0.0 : true;
}

std::optional<int64_t> StoredValue::asInteger() const {
    switch (kind_) {
        case Kind::Integer:
            return integer_;
        case Kind::Real:
            return truncateToInteger(real_);
        case Kind::Text:
            break;
    }
    return parseInteger(text_);
}

std::optional<double> StoredValue::asReal() const {
    switch (kind_) {
        case Kind::Integer:
            return static_cast<double>(integer_);
        case Kind::Real:
            return real_;
        case Kind::Text:
            break;
    }
    return parseReal(text_);
}

std::string StoredValue::asText() const {
    return kind_ == Kind::Text ? text_ : describe();
}

std::string StoredValue::describe() const {
    switch (kind_) {
        case Kind::Integer:
            return std::to_string(integer_);
        case Kind::Real: {
            char buffer[64];
            sqlite3_snprintf(sizeof buffer, buffer, "%!.15g", real_);
            return buffer;
        }
        case Kind::Text:
            break;
    }
    return text_;
}

}  // namespace engine
