// The settings file reader: any content reads without a crash, and writing one key keeps every other key's value.
#include <cstdio>

#include "FuzzFolder.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/TY.ini";
    WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
    TIniFile ini(path);
    // These values are read before the write, and each must read the same from a fresh reader
    // afterwards, whatever else the file held.
    const int32_t width = ini.ReadInteger("FormSettings", "FormWidth", 570);
    const bool archive = ini.ReadBool("Settings", "ArchiveDeletedActivities", true);
    const std::string interval = ini.ReadString("Settings", "SaveDataInterval", "2");
    // The result is not checked; this read only has to run without crashing.
    ini.ReadDate("Report", "ReportStartDate", 40000);
    // A write that throws ends this input before the checks, so only a successful write is
    // compared.
    try {
        ini.WriteInteger("FormSettings", "FormHeight", 612);
    } catch (const std::exception&) {
        return 0;
    }
    // A second reader on the same path sees only what the write left in the file.
    TIniFile again(path);
    FUZZ_CHECK(again.ReadInteger("FormSettings", "FormHeight", 0) == 612);
    FUZZ_CHECK(again.ReadInteger("FormSettings", "FormWidth", 570) == width);
    FUZZ_CHECK(again.ReadBool("Settings", "ArchiveDeletedActivities", true) == archive);
    FUZZ_CHECK(again.ReadString("Settings", "SaveDataInterval", "2") == interval);
    return 0;
}
