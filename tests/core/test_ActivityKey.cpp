#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "store/ActivityKey.h"

// Keys keep one copy of each text; they must still compare exactly as texts do.
TEST(ActivityKey, ComparesExactlyLikeItsText)
{
    struct Case
    {
        std::string a;
        std::string b;
    };
    const Case cases[] = {
        {"1/13/2004 8:15:02 AM", "1/13/2004 8:15:02 AM"},
        {"1/13/2004 8:15:02 AM", "1/13/2004 8:15:02 am"},  // letter case counts
        {"1/13/2004 8:15:02 AM", "1/13/2004 8:15:02 AM "}, // nothing is trimmed
        {"", ""},
        {"", " "},
        {std::string("a\0b", 3), std::string("a\0c", 3)}, // the whole length counts, not up to a zero byte
    };
    for (const Case& c : cases) {
        const bool equalTexts = c.a == c.b;
        // Made from a text that lives elsewhere, so a key cannot be equal merely by pointing at its source.
        const std::string copyOfB = c.b;
        const TActivityKey a(c.a);
        const TActivityKey b{std::string_view(copyOfB)};
        EXPECT_EQ(a == b, equalTexts) << '"' << c.a << "\" / \"" << c.b << '"';
        EXPECT_EQ(a == c.b, equalTexts);
        EXPECT_EQ(a.str(), c.a);
        EXPECT_EQ(a.size(), c.a.size());
    }
    EXPECT_TRUE(TActivityKey().empty());
    EXPECT_TRUE(TActivityKey() == TActivityKey(""));
}
