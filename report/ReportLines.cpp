#include "report/ReportLines.h"

void ReportLines::Clear()
{
    lines_.clear();
}

void ReportLines::SetStyle(bool bold, int pointSize)
{
    bold_ = bold;
    pointSize_ = pointSize;
}

void ReportLines::AddLine(const std::string& line)
{
    lines_.push_back(StyledLine{line, bold_, pointSize_});
}
