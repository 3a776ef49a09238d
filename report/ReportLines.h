#pragma once
// A sink that keeps the report's lines with their styles, to be shown in one go or compared by tests. The texts
// lie end to end in blocks, so that keeping a decade's report costs no allocation per line and growing copies
// nothing. Cleared, the lines keep their memory for the next report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/BlockArray.h"
#include "report/ReportSink.h"
#include "report/TextBlocks.h"

struct StyledLine
{
    std::string text;
    bool bold = false;
    int pointSize = 0;

    bool operator==(const StyledLine&) const = default;
};

class ReportLines : public ReportSink
{
public:
    ReportLines() = default;
    // The given lines, in their order.
    explicit ReportLines(const std::vector<StyledLine>& lines);

    void Clear() override;
    void SetStyle(bool bold, int pointSize) override;
    void AddLine(const std::string& line) override;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view Text(std::size_t index) const { return {lines_[index].text, lines_[index].length}; }
    bool Bold(std::size_t index) const { return lines_[index].bold; }
    int PointSize(std::size_t index) const { return lines_[index].pointSize; }
    // The length of the longest line, in bytes.
    std::size_t LongestLine() const { return longest_; }

    // A style that lines are in, with the length of its longest line in bytes.
    struct Style
    {
        bool bold;
        int pointSize;
        std::size_t longestLine;
    };
    // Every style that at least one line is in.
    const std::vector<Style>& Styles() const { return styles_; }

    // Gives back the memory that a larger report before left unused.
    void ReleaseSpare();

    // A copy of every line with its style.
    std::vector<StyledLine> Lines() const;

private:
    struct Line
    {
        const char* text; // in text_
        uint32_t length;
        int16_t pointSize;
        bool bold;
    };
    TextBlocks text_;
    BlockArray<Line> lines_;
    std::vector<Style> styles_;
    std::size_t longest_ = 0;
    bool bold_ = false;
    int pointSize_ = 0;
    std::size_t currentStyle_ = kNoStyle; // where the lines added next count in styles_, once one is added
    static constexpr std::size_t kNoStyle = static_cast<std::size_t>(-1);
};
