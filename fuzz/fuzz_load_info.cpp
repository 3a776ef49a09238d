// The day record loader: whatever the file holds, a load never crashes, and a load, a save and a load again give
// the same records, write the same file again, and keep every byte the reading rules did not take. The record
// reader, with its quick path for usual lines, reads what the one-line parser reads line by line.
#include <cstdio>
#include <vector>

#include "DayRecordReadings.h"
#include "FuzzFolder.h"
#include "platform/DataFile.h"
#include "platform/NumberText.h"
#include "store/CatalogueFile.h"
#include "store/DayRecordFile.h"
#include "store/DayRecordParser.h"
#include "store/StoreState.h"

namespace {
constexpr int32_t Day = 40000;

struct Record
{
    int64_t day;
    std::string key;
    std::string time;
    std::string note;
    bool operator==(const Record&) const = default;
};

std::vector<Record> Records()
{
    std::vector<Record> records;
    for (const AInfo& info : InfoList)
        records.push_back(
            {static_cast<int64_t>(info.Date), info.ActNum.str(), FloatToStr(info.TimeSpend, '.'), info.Note});
    return records;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/TYUSER.DAT";
    const std::string input(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(ReadWithReader(input) == ReadLineByLine(input));
    WriteBytes(FuzzFolder() + "/TYDESC.DAT", "");
    WriteBytes(path, input);
    ResetStore();
    LoadActDescs();
    bool loaded = true;
    try {
        LoadInfo(Day, "0", false);
    } catch (const std::exception&) {
        loaded = false;
    }
    const std::vector<Record> first = Records();
    SaveInfo();
    const std::string saved = ReadBytes(path);

    // What follows an end-of-file mark is written back as it stood.
    if (const auto mark = input.find('\x1A'); mark != std::string::npos)
        FUZZ_CHECK(saved.size() >= size - mark &&
                   saved.compare(saved.size() - (size - mark), size - mark, input, mark, std::string::npos) == 0);

    ResetStore();
    LoadActDescs();
    bool loadedAgain = true;
    try {
        LoadInfo(Day, "0", false);
    } catch (const std::exception&) {
        loadedAgain = false;
    }
    // A complete reading reads the same again and writes the same file. After a failed one the save keeps the
    // lines it did not read, so the next reading fails again or, once blank lines are gone, reads them all.
    if (loaded) {
        FUZZ_CHECK(loadedAgain);
        FUZZ_CHECK(Records() == first);
        SaveInfo();
        FUZZ_CHECK(ReadBytes(path) == saved);
    }
    return 0;
}
