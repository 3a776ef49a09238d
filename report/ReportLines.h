#pragma once
// A sink that keeps the report's lines with their styles, to be shown in one go or compared by tests.
#include <string>
#include <vector>

#include "report/ReportSink.h"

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
    void Clear() override;
    void SetStyle(bool bold, int pointSize) override;
    void AddLine(const std::string& line) override;

    const std::vector<StyledLine>& Lines() const { return lines_; }

private:
    std::vector<StyledLine> lines_;
    bool bold_ = false;
    int pointSize_ = 0;
};
