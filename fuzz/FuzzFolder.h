#pragma once
// A data folder of its own for a fuzz target, made once per process, and the plain file helpers the targets use.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/Paths.h"

inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/tallymar-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        Paths::PinDataFolder(pattern);
        UserFormats() = FormatSettings{};
        return pattern;
    }();
    return folder;
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stops the run with the input saved by libFuzzer when a property does not hold.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
