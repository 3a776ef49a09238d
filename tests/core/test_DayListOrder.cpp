#include <gtest/gtest.h>

#include <string_view>

#include "platform/DayListOrder.h"

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

TEST(DayListOrder, ComparesFoldedBytesThenLength)
{
    const struct
    {
        std::string_view first;
        std::string_view second;
        int sign;
    } cases[] = {
        {"apple", "APPLE", 0},
        {"", "", 0},
        {"alpha", "Zeta", -1},
        {"a", "[", -1},         // letters fold to capitals, so they come before [ \ ] ^ _ `
        {"Mail_2", "Mail2", 1}, // and after the digits
        {"abc", "ABCD", -1},    // a beginning sorts first
        {"", "a", -1},
        {"\xC3\x89", "\xC3\xA9", -1}, // accented letters are not folded: É before é
        {"\xC3\xA9", "z", 1},         // and come after every plain letter
        {"10:00:00", "9:00:00", -1},  // times compare as texts
        {"K1", "K2", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareDayListKeys(c.first, c.second)), c.sign) << c.first << " : " << c.second;
        EXPECT_EQ(Sign(CompareDayListKeys(c.second, c.first)), -c.sign) << c.second << " : " << c.first;
    }
}
