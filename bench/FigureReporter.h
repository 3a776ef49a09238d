#pragma once
// Prints each benchmark as one line "name: value unit": the best time per iteration over its repetitions, so
// that the figures compare with the best-of runs the measuring script takes of other commands.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

class FigureReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

// A duration in the largest unit that keeps it at 1 or more: "182.345 ms".
std::string DurationText(double nanoseconds);

// Runs the registered benchmarks with at least three repetitions each and prints their figures; false when one
// failed.
bool RunFigures(int& argc, char** argv);
