#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "report/ReportLines.h"

namespace {

std::vector<std::tuple<bool, int, std::size_t>> StylesOf(const ReportLines& lines)
{
    std::vector<std::tuple<bool, int, std::size_t>> styles;
    for (const ReportLines::Style& style : lines.Styles())
        styles.emplace_back(style.bold, style.pointSize, style.longestLine);
    return styles;
}

} // namespace

// The view sizes its width by the styles of the long lines: each style that holds a line, with its longest.
TEST(ReportLines, KnowsTheLongestLineOfEachStyleInUse)
{
    ReportLines lines;
    lines.SetStyle(true, 10);
    lines.AddLine("Report title");
    lines.SetStyle(false, 12); // no line in it
    lines.SetStyle(false, 8);
    lines.AddLine("short");
    lines.AddLine("a longer plain line");
    lines.SetStyle(true, 10);
    lines.AddLine("");
    EXPECT_EQ(StylesOf(lines), (std::vector<std::tuple<bool, int, std::size_t>>{{true, 10, 12}, {false, 8, 19}}));
    EXPECT_EQ(lines.LongestLine(), 19u);

    // Cleared and filled again, as a report made again is: nothing of the first counts.
    lines.Clear();
    lines.SetStyle(false, 8);
    lines.AddLine("abc");
    lines.ReleaseSpare();
    EXPECT_EQ(StylesOf(lines), (std::vector<std::tuple<bool, int, std::size_t>>{{false, 8, 3}}));
    EXPECT_EQ(lines.LongestLine(), 3u);
    EXPECT_EQ(lines.Lines(), (std::vector<StyledLine>{{"abc", false, 8}}));
}
