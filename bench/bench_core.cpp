// The store and the report builder at 1,000 and at 1,000,000 day records: loading, saving through the real atomic
// path, and building reports into a sink that keeps nothing. The ten-year report against the one-year report is a
// paired ratio.
//   bench_core --data=DIR [--pairs=N] [benchmark options]
//   bench_core --data=DIR --sample=load-1m|save-1m|report-10y-decade
// The second form times one load, or one save after an untimed load, in this fresh process and prints its
// nanoseconds: the measuring script pairs it with a command of the system.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/mman.h>

#include "bench/BenchData.h"
#include "bench/DataGenerator.h"
#include "bench/DiscardingSink.h"
#include "bench/FigureReporter.h"
#include "bench/MergeBench.h"
#include "bench/PairedRatio.h"
#include "platform/DataFile.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "report/ReportBuilder.h"
#include "store/DayRecordFile.h"
#include "store/StoreState.h"

namespace {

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

ReportOptions ReportOfYears(int years)
{
    ReportOptions options;
    options.startDate = LastGeneratedDay() - (years == 1 ? 364 : 3652);
    options.endDate = LastGeneratedDay();
    options.rounding = Rounding::Quarters;
    return options;
}

void Report(benchmark::State& state, const std::string& folder, int years)
{
    LoadDataFolder(folder);
    const ReportOptions options = ReportOfYears(years);
    LongTimeFormatOverride reportTimes("hh:mm:ss");
    DiscardingSink sink;
    for (auto _ : state)
        BuildReport(options, sink);
    state.counters["lines"] = static_cast<double>(sink.Lines());
}

double BuildReportOnce(int years)
{
    const ReportOptions options = ReportOfYears(years);
    LongTimeFormatOverride reportTimes("hh:mm:ss");
    DiscardingSink sink;
    return TimeNanoseconds([&] { BuildReport(options, sink); });
}

// One sample in this process, as the first thing it does: "load-1m", "save-1m", or "report-10y-decade" (building
// the ten-year text report of the decade once it is loaded). Prints the nanoseconds.
int RunSample(const std::string& name, const BenchFolders& folders)
{
    double nanoseconds = 0;
    if (name == "load-1m") {
        nanoseconds = TimeNanoseconds([&] { LoadDataFolder(folders.stress); });
    } else if (name == "save-1m") {
        LoadDataFolder(folders.stress);
        Paths::PinDataFolder(folders.scratch);
        nanoseconds = TimeNanoseconds([] { SaveInfo(); });
        if (!(ReadFileContent(folders.scratch + "/TYUSER.DAT") == ReadFileContent(folders.stress + "/TYUSER.DAT"))) {
            std::cerr << "the saved day record file differs from the loaded one\n";
            return 1;
        }
    } else if (name == "report-10y-decade") {
        // The decade lies beside the other folders.
        LoadDataFolder(folders.stress.substr(0, folders.stress.rfind('/') + 1) + "decade");
        nanoseconds = BuildReportOnce(10);
    } else {
        std::cerr << "unknown sample '" << name << "' (load-1m, save-1m or report-10y-decade)\n";
        return 2;
    }
    std::printf("%.0f\n", nanoseconds);
    return 0;
}

// The value of --sample=NAME, taken out of the arguments; empty when not given.
std::string TakeSample(int& argc, char** argv)
{
    constexpr std::string_view option = "--sample=";
    std::string sample;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.substr(0, option.size()) == option)
            sample = argument.substr(option.size());
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    argv[argc] = nullptr;
    return sample;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders = TakeBenchFolders(argc, argv);
    const std::string sample = TakeSample(argc, argv);
    if (!sample.empty())
        return RunSample(sample, folders);
    const int pairs = PairCount(argc, argv);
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

    const bool measured = RunFigures(argc, argv);

    LoadDataFolder(folders.stress);
    PrintPairedRatio("report-linear",
                     MeasurePairs([] { return BuildReportOnce(10); }, [] { return BuildReportOnce(1); }, pairs),
                     "report-10y-sink-1m-paired", "report-1y-sink-1m-paired");
    // The decade lies beside the other folders.
    MeasureMergeVsLoad(folders.stress.substr(0, folders.stress.rfind('/') + 1) + "decade", folders.scratch, pairs);
    return measured ? 0 : 1;
}
