#pragma once
// What the benchmark programs share: where the generated data lies, loading it, and registering a figure.
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// --data=DIR names the folder that holds the generated "small" (1,000 records) and "stress" (1,000,000 records)
// folders; saves go to DIR/scratch, on the same file system.
struct BenchFolders
{
    std::string small;
    std::string stress;
    std::string scratch;
};

// Takes --data=DIR out of the arguments; ends the program with a usage message when it is missing.
BenchFolders TakeBenchFolders(int& argc, char** argv);

// Loads the catalogue and the day records of a folder as the program does when it is started again on the last
// generated day: every activity already has its record, so the lists hold exactly the file's records.
void LoadDataFolder(const std::string& folder);

// Registers a benchmark timed by the wall clock, repeated three times; the best repetition is its figure.
void RegisterFigure(const std::string& name, std::function<void(benchmark::State&)> body);
