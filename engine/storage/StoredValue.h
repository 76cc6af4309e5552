#pragma once
// One value of the key-value store as SQLite keeps it: INTEGER, REAL, TEXT or
// BLOB (the game writes no blobs; one found in the file is kept as it is).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class StoredValue {
public:
    enum class Kind { Integer, Real, Text, Blob };

    static StoredValue ofInteger(int64_t value);
    static StoredValue ofReal(double value);
    static StoredValue ofText(std::string value);
    static StoredValue ofBlob(std::string bytes);
    // The value in `column` of the statement's current row; nothing for NULL.
    static std::optional<StoredValue> fromColumn(sqlite3_stmt* statement, int column);

    // Overwrite the value in place, keeping the text's capacity: the count
    // tick rewrites the same keys twenty times a second.
    void setInteger(int64_t value);
    void setReal(double value);
    void setText(std::string_view value);

    Kind getKind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    // The text, or the bytes of a blob.
    const std::string& text() const { return text_; }

    // Already this value of this type, so that writing it again changes
    // nothing in the file. Reals compare bit for bit: -0.0 is not 0.0.
    bool holdsInteger(int64_t value) const { return kind_ == Kind::Integer && integer_ == value; }
    bool holdsReal(double value) const;
    bool holdsText(std::string_view value) const { return kind_ == Kind::Text && text_ == value; }

    // The form the sqlite3 shell prints: digits, "6.0" / "1234.5", or the text.
    std::string describe() const;
    // "an integer", "a real", "a text", "a blob": for log lines.
    static const char* kindName(Kind kind);

    bool operator==(const StoredValue& other) const = default;

private:
    Kind kind_ = Kind::Integer;
    int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

}  // namespace engine
