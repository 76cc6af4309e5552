/*
 * Converts between SQLite column values and a tagged value that carries its own type. Numbers and
 * strings sit in separate members with a kind tag saying which one counts; text and blobs share
 * one string. The members not in use stay at zero or empty, because the defaulted equality
 * compares them all.
 */
#include "engine/storage/StoredValue.h"

#include <sqlite3.h>

#include <bit>

namespace engine {

StoredValue StoredValue::ofInteger(int64_t value) {
    StoredValue stored;
    stored.setInteger(value);
    return stored;
}

StoredValue StoredValue::ofReal(double value) {
    StoredValue stored;
    stored.setReal(value);
    return stored;
}

StoredValue StoredValue::ofText(std::string value) {
    StoredValue stored;
    // Only the kind and string need setting: a fresh object's numbers are already zero.
    stored.kind_ = Kind::Text;
    stored.text_ = std::move(value);
    return stored;
}

StoredValue StoredValue::ofBlob(std::string bytes) {
    StoredValue stored;
    stored.kind_ = Kind::Blob;
    stored.text_ = std::move(bytes);
    return stored;
}

std::optional<StoredValue> StoredValue::fromColumn(sqlite3_stmt* statement, int column) {
    // Read before the value: a conversion would make the type undefined.
    const int type = sqlite3_column_type(statement, column);
    switch (type) {
        case SQLITE_INTEGER:
            return ofInteger(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return ofReal(sqlite3_column_double(statement, column));
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            break;
        default:
            return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // SQLite returns a null pointer for a zero-length blob, which std::string must not be given.
    // The explicit length keeps embedded zero bytes.
    std::string content(bytes ? bytes : "",
                        bytes ? static_cast<size_t>(sqlite3_column_bytes(statement, column)) : 0);
    return type == SQLITE_TEXT ? ofText(std::move(content)) : ofBlob(std::move(content));
}

bool StoredValue::holdsReal(double value) const {
    // Comparing bits also lets a NaN match an identical NaN, which == would never do.
    return kind_ == Kind::Real && std::bit_cast<uint64_t>(real_) == std::bit_cast<uint64_t>(value);
}

void StoredValue::setInteger(int64_t value) {
    kind_ = Kind::Integer;
    integer_ = value;
    // A leftover real would make two equal integers compare unequal.
    real_ = 0.0;
    text_.clear();
}

void StoredValue::setReal(double value) {
    kind_ = Kind::Real;
    integer_ = 0;
    real_ = value;
    text_.clear();
}

void StoredValue::setText(std::string_view value) {
    kind_ = Kind::Text;
    integer_ = 0;
    real_ = 0.0;
    text_.assign(value);
}

std::string StoredValue::describe() const {
    switch (kind_) {
        case Kind::Integer:
            return std::to_string(integer_);
        case Kind::Real: {
            char buffer[64];
            // SQLite's own "!" flag keeps a decimal point, so 6 prints as "6.0" and cannot be
            // mistaken for an integer.
            sqlite3_snprintf(sizeof buffer, buffer, "%!.15g", real_);
            return buffer;
        }
        case Kind::Text:
        case Kind::Blob:
            break;
    }
    return text_;
}

const char* StoredValue::kindName(Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return "an integer";
        case Kind::Real:
            return "a real";
        case Kind::Text:
            break;
        case Kind::Blob:
            return "a blob";
    }
    return "a text";
}

}  // namespace engine
