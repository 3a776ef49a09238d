#pragma once
// A report sink that takes every line and keeps nothing, so that only the building is measured.
#include <benchmark/benchmark.h>
#include <string>

#include "report/ReportSink.h"

class DiscardingSink : public ReportSink
{
public:
    void Clear() override { lines_ = 0; }
    void SetStyle(bool, int) override {}
    void AddLine(const std::string& line) override
    {
        benchmark::DoNotOptimize(line.data());
        ++lines_;
    }
    long Lines() const { return lines_; }

private:
    long lines_ = 0;
};
