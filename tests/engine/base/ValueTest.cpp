/*
 * Checks how Value converts between kinds, copies and answers when asked for a container it does
 * not hold. Conversions give a zero, false or empty result where nothing fits, and containers are
 * copied in full, so a change through one value does not reach another.
 */
#include <gtest/gtest.h>

#include "engine/base/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(Value, ConversionsBetweenKinds) {
    struct Case {
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
        std::string stringRef;  // only a string value has text of its own
    };
    // Doubles lose their fraction towards zero, so -2.9 gives -2, and 1e30 stops at the largest
    // int. The strings "0" and "false" are false although they are not empty.
    const Case cases[] = {
        {Value(), 0, 0.0, false, "", ""},
        {Value(true), 1, 1.0, true, "true", ""},
        {Value(42), 42, 42.0, true, "42", ""},
        {Value(2.9), 2, 2.9, true, "2.9", ""},
        {Value(-2.9), -2, -2.9, true, "-2.9", ""},
        {Value("17"), 17, 17.0, true, "17", "17"},
        {Value("0"), 0, 0.0, false, "0", "0"},
        {Value("false"), 0, 0.0, false, "false", "false"},
        {Value(1e30), 2147483647, 1e30, true, "1e+30", ""},
        {Value(ValueVector{Value("a")}), 0, 0.0, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.describe());
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
        EXPECT_EQ(c.value.stringRef(), c.stringRef);
    }
}

TEST(Value, ContainersCopyDeeply) {
    ValueMap inner{{"n", Value(1)}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value(1), Value("a")})}});
    Value copy = original;
    // The non-const asValueMap gives a reference into the value, so this writes through two levels
    // of the copy. If the inner map were shared, the original would read 2 as well.
    copy.asValueMap()["inner"].asValueMap()["n"] = Value(2);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueMap().at("n").asInt(), 2);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_NE(original, copy);
}

TEST(Value, WrongKindGivesEmptyContainerNotACrash) {
    const Value text("abc");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());
    Value number(3);
    number.asValueMap()["x"] = Value(1);  // writes go to scratch, the value keeps its kind
    EXPECT_EQ(number.getType(), Value::Type::Int);
}
