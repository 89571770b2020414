#include <gtest/gtest.h>

#include "framework/save/LegacyStringHash.h"

namespace Orvane {
namespace {

TEST(LegacyStringHashTest, WorkedValues) {
    struct Case {
        const char* key;
        std::int32_t hash;
    };
    for (const Case& c : {Case{"", 371857150}, Case{"abc", 1099313834}, Case{"level", 1594891052},
                          Case{"currency:0", -1172237503}})
        EXPECT_EQ(LegacyStringHash::Compute(std::string_view(c.key)), c.hash) << c.key;
}

TEST(LegacyStringHashTest, EdgeCases) {
    // A single unit touches only the first half; a zero unit ends the text.
    EXPECT_EQ(LegacyStringHash::Compute(std::u16string_view(u"a")),
              static_cast<std::int32_t>(((5381u * 33) ^ 'a') + 5381u * 1566083941u));
    EXPECT_EQ(LegacyStringHash::Compute(std::u16string_view(u"ab\0cd", 5)), LegacyStringHash::Compute(std::u16string_view(u"ab")));
    EXPECT_EQ(LegacyStringHash::Compute(std::u16string_view(u"\0abc", 4)), LegacyStringHash::Compute(std::u16string_view(u"")));
    // Order matters within and across the pairs.
    EXPECT_NE(LegacyStringHash::Compute(std::string_view("ab")), LegacyStringHash::Compute(std::string_view("ba")));
    EXPECT_NE(LegacyStringHash::Compute(std::string_view("abcd")), LegacyStringHash::Compute(std::string_view("cdab")));
    // Text is hashed as UTF-16 units: U+00E9 is one unit, U+1F41F two (a surrogate pair).
    EXPECT_EQ(LegacyStringHash::Compute(std::string_view("caf\xC3\xA9")), LegacyStringHash::Compute(std::u16string_view(u"caf\u00E9")));
    EXPECT_EQ(LegacyStringHash::Compute(std::string_view("\xF0\x9F\x90\x9F!")),
              LegacyStringHash::Compute(std::u16string_view(u"\xD83D\xDC1F!")));
    // Malformed UTF-8 counts as U+FFFD, one per bad byte.
    EXPECT_EQ(LegacyStringHash::ToUtf16("a\xFF\xC3"), std::u16string(u"a\uFFFD\uFFFD"));
    EXPECT_EQ(LegacyStringHash::ToUtf16("\xED\xA0\x80"), std::u16string(u"\uFFFD\uFFFD\uFFFD"));  // no lone surrogates
}

}  // namespace
}  // namespace Orvane
