/*
 * Pairs two timed sides into ratios and reduces them to a median and a range. It prints those
 * figures, and it times bodies too short for one clock reading by repeating them a calibrated
 * number of times. It also takes the pair count out of the command line.
 */
#include "bench/PairedRatio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string_view>

#include "bench/FigureReporter.h"

namespace {

double MedianOf(std::vector<double> values)
{
    // No values gives 0 rather than reading an empty vector.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An odd count takes the middle value, so {3,1,2} gives 2. An even count averages the two
    // middle values, so {4,1,3,2} gives 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

double PairedRatio::Median() const
{
    return MedianOf(ratios);
}

double PairedRatio::Low() const
{
    return ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
}

double PairedRatio::High() const
{
    return ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
}

PairedRatio MeasurePairs(const TimedSample& numerator, const TimedSample& denominator, int pairs)
{
    PairedRatio result;
    for (int pair = 0; pair < pairs; ++pair) {
        const double a = numerator();
        const double b = denominator();
        result.numerators.push_back(a);
        result.denominators.push_back(b);
        result.ratios.push_back(a / b);
    }
    return result;
}

std::string RatioText(const std::string& name, const PairedRatio& ratio)
{
    // A name too long for the buffer is cut short by snprintf.
    char text[160];
    std::snprintf(text, sizeof text, "%s: %.2f (%.2f\u2013%.2f, n=%zu)", name.c_str(), ratio.Median(), ratio.Low(),
                  ratio.High(), ratio.ratios.size());
    return text;
}

void PrintPairedRatio(const std::string& name, const PairedRatio& ratio, const std::string& numeratorName,
                      const std::string& denominatorName)
{
    std::cout << numeratorName << ": " << DurationText(MedianOf(ratio.numerators)) << '\n'
              << denominatorName << ": " << DurationText(MedianOf(ratio.denominators)) << '\n'
              << RatioText(name, ratio) << std::endl;
}

double TimeNanoseconds(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

double TimePerCall(const std::string& name, const std::function<void()>& body, double least)
{
    // Counts are kept per name across calls, so later samples of a name repeat the body as often
    // as its first did.
    static std::map<std::string, long> counts;
    long& count = counts[name];
    if (count == 0) {
        count = 1;
        // The count doubles until one round lasts `least`. A 3 ms body with 20 ms wanted gives
        // rounds of 3, 6, 12 and then 24 ms, which stops the search at a count of 8.
        while (TimeNanoseconds([&] {
                   for (long i = 0; i < count; ++i)
                       body();
               }) < least)
            count *= 2;
    }
    // One untimed round first, so that caches and memory are as warm for both sides of a pair.
    for (long i = 0; i < count; ++i)
        body();
    return TimeNanoseconds([&] {
               for (long i = 0; i < count; ++i)
                   body();
           }) /
           static_cast<double>(count);
}

int PairCount(int& argc, char** argv)
{
    constexpr std::string_view option = "--pairs=";
    int pairs = 10;
    int kept = 1;
    // Every --pairs= argument is removed and the rest are shifted down, so later parsers never see
    // it. The last one given wins, and 0 or text that is not a number gives 1.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.substr(0, option.size()) == option)
            pairs = std::max(1, std::atoi(argv[index] + option.size()));
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    // Keeps argv ending in a null pointer after the shortening.
    argv[argc] = nullptr;
    return pairs;
}
