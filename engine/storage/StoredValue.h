#pragma once
// One value of the key-value store as SQLite keeps it: INTEGER, REAL or TEXT.
// Reads of another kind convert: numbers into each other (reals truncate),
// text into numbers by decimal parse, anything into text as `sqlite3` prints it.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class StoredValue {
public:
    enum class Kind { Integer, Real, Text };

    static StoredValue ofInteger(int64_t value);
    static StoredValue ofReal(double value);
    static StoredValue ofText(std::string value);

    Kind getKind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }

    bool asBool() const;
    // Nothing when the value holds no number (text without digits, NaN).
    std::optional<int64_t> asInteger() const;
    std::optional<double> asReal() const;
    std::string asText() const;

    // The form the sqlite3 shell prints: digits, "6.0" / "1234.5", or the text.
    std::string describe() const;

    bool operator==(const StoredValue& other) const = default;

private:
    Kind kind_ = Kind::Integer;
    int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

}  // namespace engine
