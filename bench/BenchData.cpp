/*
 * Prepares the benchmark programs: takes --data= out of the arguments before the benchmark library
 * parses them, loads a generated folder into the store's lists, and registers figures.
 */
#include "bench/BenchData.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "bench/DataGenerator.h"
#include "platform/Paths.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"

BenchFolders TakeBenchFolders(int& argc, char** argv)
{
    constexpr std::string_view option = "--data=";
    std::string data;
    // Arguments are compacted in place from index 1, so argv[0] stays and the last --data= wins:
    // "bench --data=/d --benchmark_filter=x" leaves argc 2 with argv[1] the filter.
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.substr(0, option.size()) == option)
            data = argument.substr(option.size());
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    // kept never exceeds the old argc, so this slot exists; it keeps argv terminated by a null
    // pointer.
    argv[argc] = nullptr;
    if (data.empty()) {
        std::cerr << "usage: " << argv[0] << " --data=DIR [benchmark options]\n"
                  << "DIR holds the folders \"small\" and \"stress\" written by tallymar_gen.\n";
        std::exit(2);
    }
    BenchFolders folders{data + "/small", data + "/stress", data + "/scratch"};
    std::filesystem::create_directories(folders.scratch);
    return folders;
}

void LoadDataFolder(const std::string& folder)
{
    // The formats are pinned before the catalogue is read, the same as when the folder was
    // written.
    PinBenchFormats();
    Paths::PinDataFolder(folder);
    LoadActDescs();
    LoadInfo(LastGeneratedDay(), "0", false);
}

void RegisterFigure(const std::string& name, std::function<void(benchmark::State&)> body)
{
    // The lambda holds its own copy of body, so the caller's function object need not outlive
    // registration.
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->Repetitions(3)
        ->UseRealTime();
}
