#pragma once
// Ratios that hold on a busy machine: the two sides are timed in interleaved pairs (A, B, A, B …), each pair gives
// one ratio, and the figure is the median of those ratios with their range. A disturbance hits one pair, not the
// figure, and both sides of a pair see the same load.
#include <functional>
#include <string>
#include <vector>

// One timed sample of a side, in nanoseconds. Anything untimed it needs (switching data, clearing caches) it does
// itself before its timed part.
using TimedSample = std::function<double()>;

struct PairedRatio
{
    std::vector<double> ratios;       // one per pair, in the order taken
    std::vector<double> numerators;   // nanoseconds
    std::vector<double> denominators; // nanoseconds

    double Median() const;
    double Low() const;
    double High() const;
};

// Times `pairs` interleaved pairs, the numerator first in each.
PairedRatio MeasurePairs(const TimedSample& numerator, const TimedSample& denominator, int pairs);

// The median ratio with its range and count: "name: 7.20 (6.10–9.00, n=10)".
std::string RatioText(const std::string& name, const PairedRatio& ratio);

// Prints the ratio's line and, as figures, the median time of each side: "<numeratorName>: 182.345 ms".
void PrintPairedRatio(const std::string& name, const PairedRatio& ratio, const std::string& numeratorName,
                      const std::string& denominatorName);

// The wall time of one call, in nanoseconds.
double TimeNanoseconds(const std::function<void()>& body);

// Repeats a short body until one sample lasts at least `least` nanoseconds, so that clock and scheduling grain stay
// small against it; returns the time per call. The count is found once, on the first call for that name. Each
// sample runs the count once untimed before the timed round.
double TimePerCall(const std::string& name, const std::function<void()>& body, double least = 20e6);

// The number of pairs every ratio takes: 10, or what --pairs=N says.
int PairCount(int& argc, char** argv);
