// The catalogue loader: a load never crashes, and a load, a save and a load again give the same activities, write
// the same file again, and keep every byte the reading rules did not take.
#include <cstdio>
#include <vector>

#include "FuzzFolder.h"
#include "store/CatalogueFile.h"
#include "store/StoreState.h"

namespace {
std::vector<std::pair<std::string, std::string>> Activities()
{
    std::vector<std::pair<std::string, std::string>> activities;
    for (const AActDesc& desc : ActDescList)
        activities.emplace_back(desc.ActNum, desc.Description);
    return activities;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/TYDESC.DAT";
    const std::string input(reinterpret_cast<const char*>(data), size);
    WriteBytes(path, input);
    ResetStore();
    bool loaded = true;
    try {
        LoadActDescs();
    } catch (const std::exception&) {
        loaded = false;
    }
    const auto first = Activities();
    SaveActDescs();
    const std::string saved = ReadBytes(path);
    if (const auto mark = input.find('\x1A'); mark != std::string::npos)
        FUZZ_CHECK(saved.size() >= size - mark &&
                   saved.compare(saved.size() - (size - mark), size - mark, input, mark, std::string::npos) == 0);

    ResetStore();
    bool loadedAgain = true;
    try {
        LoadActDescs();
    } catch (const std::exception&) {
        loadedAgain = false;
    }
    // A complete reading reads the same again and writes the same file. After a failed one the save keeps the
    // lines it did not read, so the next reading fails again or, once blank lines are gone, reads them all.
    if (loaded) {
        FUZZ_CHECK(loadedAgain);
        FUZZ_CHECK(Activities() == first);
        SaveActDescs();
        FUZZ_CHECK(ReadBytes(path) == saved);
    }
    return 0;
}
