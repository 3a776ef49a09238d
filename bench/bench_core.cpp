// The store and the report builder at 1,000 and at 1,000,000 day records: loading, saving through the real atomic
// path, and building reports into a sink that keeps nothing.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <string>
#include <sys/mman.h>

#include "bench/BenchData.h"
#include "bench/DataGenerator.h"
#include "bench/FigureReporter.h"
#include "platform/DataFile.h"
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

// A load as at start-up: into empty lists, with memory the process has not touched before.
void Load(benchmark::State& state, const std::string& folder)
{
    for (auto _ : state) {
        state.PauseTiming();
        ActDescList.clear();
        InfoList.Clear();
        malloc_trim(0);
        state.ResumeTiming();
        LoadDataFolder(folder);
    }
    state.counters["records"] = static_cast<double>(InfoList.size());
}

// What the machine charges for memory a process touches for the first time; every load pays it for its records.
void FreshMemory(benchmark::State& state)
{
    constexpr std::size_t size = 100u << 20;
    for (auto _ : state) {
        void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            state.SkipWithError("cannot map 100 MB");
            return;
        }
        auto* bytes = static_cast<volatile char*>(block);
        for (std::size_t offset = 0; offset < size; offset += 4096)
            bytes[offset] = 1;
        munmap(block, size);
    }
}

void Save(benchmark::State& state, const std::string& folder, const std::string& scratch)
{
    LoadDataFolder(folder);
    Paths::PinDataFolder(scratch);
    for (auto _ : state)
        SaveInfo();
    // Loading and saving again must give back the generated file byte for byte.
    if (!(ReadFileContent(scratch + "/TYUSER.DAT") == ReadFileContent(folder + "/TYUSER.DAT")))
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

    RegisterFigure("fresh-memory-100mb", FreshMemory);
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
