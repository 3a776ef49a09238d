/*
 * Checks that ScanQuotedLiteral, started at an opening mark, gives the text up to the matching
 * mark and the index just past it, or the pattern's end when no mark closes it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/AsciiText.h"

TEST(AsciiText, ScansAQuotedLiteralToItsClosingMark)
{
    const struct
    {
        std::string_view pattern;
        std::size_t start;
        std::string_view text;
        std::size_t next;
    } cases[] = {
        {"\"at\" hh", 0, "at", 4}, {"hh'h'nn", 2, "h", 5},    {"'it\"s' d", 0, "it\"s", 6}, // the other mark is text
        {"\"\"d", 0, "", 2},       {"d 'open", 2, "open", 7},                               // unclosed: to the end
        {"d '", 2, "", 3},
    };
    for (const auto& c : cases) {
        const QuotedLiteral quoted = ScanQuotedLiteral(c.pattern, c.start);
        EXPECT_EQ(quoted.text, c.text) << c.pattern;
        EXPECT_EQ(quoted.next, c.next) << c.pattern;
    }
}
