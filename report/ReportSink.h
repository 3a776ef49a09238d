#pragma once
// Where a report's styled lines go: the report window's view, a test's recorder, or nothing at all.
#include <string>

class ReportSink
{
public:
    virtual ~ReportSink() = default;
    virtual void Clear() = 0;
    // The style and size in points of the lines added next.
    virtual void SetStyle(bool bold, int pointSize) = 0;
    virtual void AddLine(const std::string& line) = 0;
};
