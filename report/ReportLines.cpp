#include "report/ReportLines.h"

#include <algorithm>

ReportLines::ReportLines(const std::vector<StyledLine>& lines)
{
    for (const StyledLine& line : lines) {
        SetStyle(line.bold, line.pointSize);
        AddLine(line.text);
    }
}

void ReportLines::Clear()
{
    text_.clear();
    lines_.clear();
    longest_ = 0;
}

void ReportLines::SetStyle(bool bold, int pointSize)
{
    bold_ = bold;
    pointSize_ = pointSize;
}

void ReportLines::AddLine(const std::string& line)
{
    lines_.push_back(Line{text_.size(), static_cast<uint32_t>(line.size()), static_cast<int16_t>(pointSize_), bold_});
    text_ += line;
    longest_ = std::max(longest_, line.size());
}

std::vector<StyledLine> ReportLines::Lines() const
{
    std::vector<StyledLine> lines;
    lines.reserve(size());
    for (std::size_t index = 0; index < size(); ++index)
        lines.push_back(StyledLine{std::string(Text(index)), Bold(index), PointSize(index)});
    return lines;
}
