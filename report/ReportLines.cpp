/*
 * Copies each line's text into text_ and keeps only a compact Line with its address, length, size
 * and boldness. styles_ counts each distinct bold and size pair with its longest line. SetStyle
 * only records the style; the lookup in styles_ waits for the next AddLine and then serves every
 * line until the style changes again, so a style that is set but never used leaves no entry.
 */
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
    text_.Clear();
    lines_.Clear();
    styles_.clear();
    longest_ = 0;
    currentStyle_ = kNoStyle;
}

void ReportLines::SetStyle(bool bold, int pointSize)
{
    bold_ = bold;
    pointSize_ = pointSize;
    currentStyle_ = kNoStyle;
}

void ReportLines::AddLine(const std::string& line)
{
    const std::string_view kept = text_.Keep(line);
    lines_.push_back(Line{kept.data(), static_cast<uint32_t>(kept.size()), static_cast<int16_t>(pointSize_), bold_});
    longest_ = std::max(longest_, line.size());
    if (currentStyle_ == kNoStyle) {
        const auto known = std::find_if(styles_.begin(), styles_.end(), [this](const Style& style) {
            return style.bold == bold_ && style.pointSize == pointSize_;
        });
        // With no match, known is end and its offset equals the size before push_back, so
        // currentStyle_ already names the entry appended next: with two styles held, a new one
        // gets index 2.
        currentStyle_ = static_cast<std::size_t>(known - styles_.begin());
        if (known == styles_.end())
            styles_.push_back(Style{bold_, pointSize_, 0});
    }
    Style& style = styles_[currentStyle_];
    style.longestLine = std::max(style.longestLine, line.size());
}

void ReportLines::ReleaseSpare()
{
    text_.ReleaseSpare();
    lines_.ReleaseSpare();
}

std::vector<StyledLine> ReportLines::Lines() const
{
    std::vector<StyledLine> lines;
    lines.reserve(size());
    for (std::size_t index = 0; index < size(); ++index)
        lines.push_back(StyledLine{std::string(Text(index)), Bold(index), PointSize(index)});
    return lines;
}
