#pragma once
// The variant tree of property lists and the settings table.
// Conversions between kinds: a double converts to int by truncation; a string
// converts to a number by decimal parse and to bool as false only for "", "0"
// and "false"; null converts to 0, false and the empty text.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Vector, Map };

    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(int64_t v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Int || type_ == Type::Double; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The text of a string value without a copy (valid while the value is
    // unchanged); the empty text for any other kind, which asString converts.
    const std::string& stringRef() const;

    // The container itself; an empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access turns a null value into an empty container of that kind.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Text for logs: maps and vectors printed as nested braces.
    std::string describe() const;

private:
    void reset();
    void copyFrom(const Value& other);

    Type type_ = Type::Null;
    union {
        bool boolValue_;
        int64_t intValue_ = 0;
        double doubleValue_;
    };
    std::string stringValue_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
