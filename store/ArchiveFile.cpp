#include "store/ArchiveFile.h"

#include <string>
#include <unordered_set>

#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "store/ArchiveJournal.h"
#include "store/DataLineFormat.h"

namespace {

// Enough for the versions a sync tool may put in place one after the other while lines are being added.
constexpr int Tries = 10;

// Whether the archive is still the file just written.
bool StillInPlace(const std::string& path, const FileIdentity& written)
{
    FileIdentity now;
    return CurrentIdentity(path, now) && now == written;
}

// The lines the archive lacks, each once, and how many.
std::string MissingLines(std::string_view archive, std::string_view lines, std::size_t& count)
{
    std::unordered_set<std::string_view> present;
    DataLineReader archiveLines(archive);
    for (std::string_view line; archiveLines.Next(line);)
        present.insert(line);
    std::string missing;
    count = 0;
    DataLineReader newLines(lines);
    for (std::string_view line; newLines.Next(line);) {
        if (line.empty() || !present.insert(line).second)
            continue;
        missing.append(line);
        missing.append(LineEnd);
        ++count;
    }
    return missing;
}

} // namespace

std::size_t AddMissingArchiveLines(std::string_view lines)
{
    const std::string path = Paths::DataFile(ArchiveFileName);
    std::size_t lacked = 0;
    for (int tried = 1;; ++tried) {
        FileContent archive;
        if (FileIdentity ignored; CurrentIdentity(path, ignored))
            archive = ReadFileContent(path);
        std::size_t count = 0;
        const std::string missing = MissingLines(archive.Text(), lines, count);
        if (tried == 1)
            lacked = count;
        if (missing.empty())
            return lacked;
        const FileIdentity written = AppendToFileSynced(path, missing);
        if (tried == Tries || StillInPlace(path, written))
            return lacked;
    }
}

void PlayArchiveLines(long long length, std::string_view lines)
{
    const std::string path = Paths::DataFile(ArchiveFileName);
    const auto written = WriteFileFrom(path, length, lines);
    if (!written || !StillInPlace(path, *written))
        AddMissingArchiveLines(lines);
}
