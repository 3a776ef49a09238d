/*
 * Prints one line per benchmark with the real time per iteration of its fastest repetition, in a
 * readable unit. It records whether any run failed, so RunFigures can return false.
 */
#include "bench/FigureReporter.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

// Returning true lets the runs go ahead; the context is not printed.
bool FigureReporter::ReportContext(const Context&)
{
    return true;
}

// Called once per benchmark with all its repetitions.
void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    std::string name;
    double best = std::numeric_limits<double>::infinity();
    for (const Run& run : runs) {
        // Mean, median and other aggregate rows that the library adds for repetitions are skipped.
        if (run.run_type != Run::RT_Iteration)
            continue;
        name = run.run_name.function_name;
        if (run.error_occurred) {
            std::cerr << name << ": failed: " << run.error_message << '\n';
            failed_ = true;
            // A failed repetition prints no figure, and the repetitions after it are ignored.
            return;
        }
        // Seconds per iteration times 1e9: 2 s over 1000 iterations gives 2,000,000 ns.
        best = std::min(best, run.real_accumulated_time / static_cast<double>(run.iterations) * 1e9);
    }
    // The name stays empty when no iteration row came, and then nothing is printed.
    if (!name.empty())
        std::cout << name << ": " << DurationText(best) << std::endl;
}

std::string DurationText(double nanoseconds)
{
    static const char* const units[] = {"ns", "us", "ms", "s"};
    int unit = 0;
    double value = nanoseconds;
    // 2,000,000 ns becomes "2.000 ms"; seconds is the largest unit, so 5000 s stays "5000.000 s".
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
    // Failed() reports any error that ReportRuns saw.
    return !reporter.Failed();
}
