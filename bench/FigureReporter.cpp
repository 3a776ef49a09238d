#include "bench/FigureReporter.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

bool FigureReporter::ReportContext(const Context&)
{
    return true;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.run_name.str();
        if (run.error_occurred) {
            std::cerr << name << ": failed: " << run.error_message << '\n';
            failed_ = true;
            continue;
        }
        const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations) * 1e9;
        auto found = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == name; });
        if (found == figures_.end())
            figures_.push_back({name, perIteration});
        else
            found->bestNanoseconds = std::min(found->bestNanoseconds, perIteration);
    }
}

void FigureReporter::Finalize()
{
    for (const Figure& figure : figures_)
        std::cout << figure.name << ": " << DurationText(figure.bestNanoseconds) << '\n';
    std::cout.flush();
}

std::string DurationText(double nanoseconds)
{
    static const char* const units[] = {"ns", "us", "ms", "s"};
    int unit = 0;
    double value = nanoseconds;
    while (unit < 3 && value >= 1000) {
        value /= 1000;
        ++unit;
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << value << ' ' << units[unit];
    return text.str();
}

bool RunFigures(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return !reporter.Failed();
}
