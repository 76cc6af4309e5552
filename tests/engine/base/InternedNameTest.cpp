/*
 * Checks that engine::internedName gives one string for equal texts, at an address that holds
 * while the table grows, so a reference to a name can be kept and compared by address.
 */
#include "engine/base/InternedName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InternedName, EachNameIsKeptOnceAndStaysWhereItIs) {
    const std::string& first = engine::internedName("font/page_0.png");
    const std::string* where = &first;
    // Enough other names to make the table grow several times.
    for (int i = 0; i < 2000; ++i) {
        engine::internedName("name_" + std::to_string(i));
    }
    EXPECT_EQ(&engine::internedName(std::string("font/page_0.png")), where);
    EXPECT_EQ(*where, "font/page_0.png");
    EXPECT_NE(&engine::internedName("font/page_1.png"), where);
    EXPECT_EQ(engine::internedName(""), "");
}

}  // namespace
