// The store and the report builder at 1,000 and at 1,000,000 day records: loading, saving through the real atomic
// path, and building reports into a sink that keeps nothing.
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BenchData.h"
#include "bench/DataGenerator.h"
#include "bench/FigureReporter.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "report/ReportBuilder.h"
#include "store/TYUtilsU.h"

namespace {

// Takes every line and keeps nothing, so that only the building is measured.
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

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Load(benchmark::State& state, const std::string& folder)
{
    for (auto _ : state)
        LoadDataFolder(folder);
    state.counters["records"] = static_cast<double>(InfoList.size());
}

void Save(benchmark::State& state, const std::string& folder, const std::string& scratch)
{
    LoadDataFolder(folder);
    Paths::PinDataFolder(scratch);
    for (auto _ : state)
        SaveInfo();
    // Loading and saving again must give back the generated file byte for byte.
    if (FileBytes(scratch + "/TYUSER.DAT") != FileBytes(folder + "/TYUSER.DAT"))
        state.SkipWithError("the saved day record file differs from the loaded one");
}

void Report(benchmark::State& state, const std::string& folder, int years)
{
    LoadDataFolder(folder);
    ReportOptions options;
    options.startDate = LastGeneratedDay() - (years == 1 ? 364 : 3652);
    options.endDate = LastGeneratedDay();
    options.roundingIndex = 2; // quarters
    LongTimeFormatOverride reportTimes("hh:mm:ss");
    DiscardingSink sink;
    for (auto _ : state)
        BuildReport(options, sink);
    state.counters["lines"] = static_cast<double>(sink.Lines());
}

} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders = TakeBenchFolders(argc, argv);
    const std::pair<const char*, std::string> sizes[] = {{"1k", folders.small}, {"1m", folders.stress}};

    for (const auto& [size, folder] : sizes)
        RegisterFigure(std::string("load-") + size, [folder](benchmark::State& state) { Load(state, folder); });
    for (const auto& [size, folder] : sizes)
        RegisterFigure(std::string("save-") + size,
                       [folder, &folders](benchmark::State& state) { Save(state, folder, folders.scratch); });
    for (const auto& [size, folder] : sizes)
        for (int years : {1, 10})
            RegisterFigure("report-" + std::to_string(years) + "y-sink-" + size,
                           [folder, years](benchmark::State& state) { Report(state, folder, years); });

    return RunFigures(argc, argv) ? 0 : 1;
}
