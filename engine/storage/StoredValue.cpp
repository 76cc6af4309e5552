#include "engine/storage/StoredValue.h"

#include <sqlite3.h>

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

void StoredValue::setInteger(int64_t value) {
    kind_ = Kind::Integer;
    integer_ = value;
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
