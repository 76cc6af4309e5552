/*
 * Implements a tagged variant: the kind tag decides which member holds the payload, a small union
 * for bool, integer and double, a string, or a heap-allocated vector or map. Copies are deep and
 * recurse through nested containers, while moves take the payload and leave the source null. The
 * converting getters do not throw on an unsuitable kind but fall back to zero, false or empty.
 * Comparison, printing and container access rely on one invariant: a value tagged Vector or Map
 * has its container allocated.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

const Value Value::Null;

Value::Value(bool v) : type_(Type::Bool), boolValue_(v) {}
Value::Value(int v) : type_(Type::Int), intValue_(v) {}
Value::Value(int64_t v) : type_(Type::Int), intValue_(v) {}
// Widening keeps the float's exact value, so 0.1f is later printed as 0.10000000149011612 and does
// not equal a Value built from the double 0.1.
Value::Value(float v) : type_(Type::Double), doubleValue_(v) {}
Value::Value(double v) : type_(Type::Double), doubleValue_(v) {}
// A null pointer becomes the empty string, still of kind String rather than Null.
Value::Value(const char* v) : type_(Type::String), intValue_(0), stringValue_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), intValue_(0), stringValue_(std::move(v)) {}
Value::Value(ValueVector v)
    : type_(Type::Vector), intValue_(0), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), intValue_(0), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) : intValue_(0) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      intValue_(other.intValue_),
      stringValue_(std::move(other.stringValue_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
    // The source has lost its container, so its tag must change too: left as Vector or Map, it
    // would make operator== and describe dereference a null pointer.
    other.type_ = Type::Null;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first lets a container be replaced by one of its own elements, as in v =
        // v.asValueVector()[0]: the element is duplicated before the old container that owns it is
        // freed.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        intValue_ = other.intValue_;
        stringValue_ = std::move(other.stringValue_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::Null;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    type_ = Type::Null;
    intValue_ = 0;
    stringValue_.clear();
    vector_.reset();
    map_.reset();
}

void Value::copyFrom(const Value& other) {
    reset();
    type_ = other.type_;
    intValue_ = other.intValue_;
    stringValue_ = other.stringValue_;
    // Copying the container runs the copy constructor of each element, so the whole tree is
    // duplicated and later edits to one side do not show in the other.
    if (other.vector_)
        vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_)
        map_ = std::make_unique<ValueMap>(*other.map_);
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Bool:
            return boolValue_;
        case Type::Int:
            return intValue_ != 0;
        case Type::Double:
            return doubleValue_ != 0.0;
        case Type::String:
            // The match is exact: "0.0", "False" and " " all count as true.
            return !(stringValue_.empty() || stringValue_ == "0" || stringValue_ == "false");
        // Containers land here together with null, so even a filled vector or map is false.
        default:
            return false;
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Bool:
            return boolValue_ ? 1 : 0;
        case Type::Int:
            return intValue_;
        case Type::Double: {
            // Truncation, clamped so that a huge or NaN value cannot be undefined behaviour.
            if (std::isnan(doubleValue_))
                return 0;
            // The literal is 2^63, one more than the largest int64_t, which a double cannot
            // represent exactly. Hence >=: 2^63 itself would already overflow the cast below.
            if (doubleValue_ >= 9.2233720368547758e18)
                return std::numeric_limits<int64_t>::max();
            if (doubleValue_ <= -9.2233720368547758e18)
                return std::numeric_limits<int64_t>::min();
            return static_cast<int64_t>(doubleValue_);
        }
        case Type::String:
            // Parsing stops at the first character that does not fit: "12abc" gives 12, "3.7"
            // gives 3 and "abc" gives 0. Text beyond the 64-bit range yields the nearest limit.
            return std::strtoll(stringValue_.c_str(), nullptr, 10);
        default:
            return 0;
    }
}

int Value::asInt() const {
    if (type_ == Type::Double) {
        if (std::isnan(doubleValue_))
            return 0;
        if (doubleValue_ >= 2147483647.0)
            return std::numeric_limits<int>::max();
        if (doubleValue_ <= -2147483648.0)
            return std::numeric_limits<int>::min();
        return static_cast<int>(doubleValue_);
    }
    // The other kinds go through 64 bits and are then clamped instead of wrapped: the string
    // "3000000000" becomes 2147483647.
    int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Bool:
            return boolValue_ ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(intValue_);
        case Type::Double:
            return doubleValue_;
        case Type::String:
            return std::strtod(stringValue_.c_str(), nullptr);
        default:
            return 0.0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool:
            return boolValue_ ? "true" : "false";
        case Type::Int:
            return std::to_string(intValue_);
        case Type::Double: {
            char buffer[64];
            // Without a format or precision, to_chars writes the shortest text that reads back as
            // the same double, independent of locale: 0.1 gives "0.1" and 1.0 gives "1", the same
            // text as the integer 1. That form fits well within 64 characters, so the result's
            // error code is not consulted.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, doubleValue_);
            return std::string(buffer, result.ptr);
        }
        case Type::String:
            return stringValue_;
        default:
            return std::string();
    }
}

const std::string& Value::stringRef() const {
    // The fallback is static because a reference is returned; it has to outlive the call.
    static const std::string empty;
    return type_ == Type::String ? stringValue_ : empty;
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

ValueVector& Value::asValueVector() {
    if (type_ == Type::Null) {
        type_ = Type::Vector;
        vector_ = std::make_unique<ValueVector>();
    }
    if (!vector_) {
        // Another kind: hand out a scratch container so callers never write through null.
        static thread_local ValueVector scratch;
        // Writes to the scratch container never reach this value, and the next such call on the
        // same thread empties it again, so the reference must not be kept.
        scratch.clear();
        return scratch;
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ == Type::Null) {
        type_ = Type::Map;
        map_ = std::make_unique<ValueMap>();
    }
    if (!map_) {
        static thread_local ValueMap scratch;
        scratch.clear();
        return scratch;
    }
    return *map_;
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for comparison: the integer 1 and the double 1.0 are unequal.
    if (type_ != other.type_)
        return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return boolValue_ == other.boolValue_;
        case Type::Int:
            return intValue_ == other.intValue_;
        case Type::Double:
            // Plain floating-point comparison, so a NaN value is unequal even to itself, and so is
            // a container copy that holds one.
            return doubleValue_ == other.doubleValue_;
        case Type::String:
            return stringValue_ == other.stringValue_;
        case Type::Vector:
            return *vector_ == *other.vector_;
        case Type::Map:
            return *map_ == *other.map_;
    }
    return false;
}

std::string Value::describe() const {
    switch (type_) {
        case Type::Null:
            return "null";
        case Type::String:
            // Quotes inside the text are not escaped; the result is for reading, not for parsing
            // back.
            return "\"" + stringValue_ + "\"";
        case Type::Vector: {
            std::string out = "[";
            for (size_t i = 0; i < vector_->size(); ++i) {
                if (i)
                    out += ", ";
                out += (*vector_)[i].describe();
            }
            return out + "]";
        }
        case Type::Map: {
            std::string out = "{";
            bool first = true;
            // The map is unordered, so equal maps may print their entries in different orders.
            for (const auto& [key, value] : *map_) {
                if (!first)
                    out += ", ";
                first = false;
                out += key + ": " + value.describe();
            }
            return out + "}";
        }
        default:
            return asString();
    }
}

}  // namespace engine
