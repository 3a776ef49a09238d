#include "store/ReadOnlyReading.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/BlockLines.h"
#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "store/CatalogueFile.h"
#include "store/StoreState.h"

namespace {

// Whether a data file exists; one that does but cannot be looked at is left to the reading to report.
bool DataFileExists(const std::string& path)
{
    struct stat status;
    return !(::stat(path.c_str(), &status) != 0 && errno == ENOENT);
}

void ReadCatalogueOnly()
{
    ActDescList.clear();
    const std::string path = Paths::DataFile(CatalogueFileName);
    if (!DataFileExists(path))
        return;
    const FileContent content = ReadFileContent(path);
    ParseCatalogue(content.Text(), ActDescList, nullptr);
}

// Hands every record of the day record file to onRecord(reader, fields) in file order, reading the file a block
// at a time so that each block's lines are read while it is still in the cache, without ever holding the whole
// file. A missing file has no records; the end-of-file mark ends them. The fields' texts live only during the
// call. A line that cannot be read throws as DayRecordReader::Next, with its line number in the whole file.
template <typename OnRecord> void ForEachDayRecordOfFile(OnRecord&& onRecord)
{
    const std::string path = Paths::DataFile(DayRecordFileName);
    if (!DataFileExists(path))
        return;
    DataFileReader file(path);
    DayRecordReader reader{std::string_view()};
    BlockLines blocks(file);
    for (std::string_view lines; blocks.Next(lines);) {
        reader.Continue(lines);
        for (DayRecordFields record; reader.Next(record);)
            onRecord(reader, record);
    }
    // The text after the mark is not read as records, but the file is still read to its end, so that it fails to
    // read exactly where a reading of the whole file would.
    if (blocks.MarkFound())
        blocks.ReadRest([](std::string_view) {});
}

} // namespace

void ReadDataFilesOnly(const std::function<void(const DayRecordFields&)>& onRecord)
{
    ReadCatalogueOnly();
    ForEachDayRecordOfFile([&onRecord](DayRecordReader&, const DayRecordFields& record) { onRecord(record); });
}

std::vector<AInfo> ReadDataFilesOnly()
{
    ReadCatalogueOnly();
    std::vector<AInfo> records;
    ForEachDayRecordOfFile([&records](DayRecordReader& reader, const DayRecordFields& record) {
        records.push_back(reader.Record(record));
    });
    return records;
}
