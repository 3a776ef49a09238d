/*
 * Writes, plays and removes the archiving journal, a dot-named file in the data folder: one line
 * with the day record file's device, inode, size and modification time and the archive's length,
 * space-separated, then the lines to archive. The order is BeginArchive, the day record file's
 * replacement, then EndArchive, or DropPendingArchive when the replacement fails;
 * FinishPendingArchive handles a journal a previous run left behind.
 */
#include "store/ArchiveJournal.h"

#include <charconv>
#include <exception>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "store/ArchiveFile.h"

const char* const ArchiveFileName = "TYArchive.dat";

namespace {
const std::string PendingArchiveName = ".TYArchive.pending";

std::string PendingArchivePath()
{
    return Paths::DataFile(PendingArchiveName);
}

void WritePendingArchive(const FileIdentity& dayFile, long long archiveLength, std::string_view lines)
{
    std::string journal = std::to_string(dayFile.device) + " " + std::to_string(dayFile.inode) + " " +
                          std::to_string(dayFile.size) + " " + std::to_string(dayFile.modifiedNanoseconds) + " " +
                          std::to_string(archiveLength) + "\n";
    journal += lines;
    WriteFileAtomically(PendingArchivePath(), journal);
}

template <typename Number> bool ReadNumber(std::string_view& text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    // Consumes the number and one space or newline after it, so after the five header numbers the
    // text holds exactly the archived lines; e.g. "3 7\nA|" reads 3, then 7, leaving "A|".
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty() && (text.front() == ' ' || text.front() == '\n'))
        text.remove_prefix(1);
    return true;
}
} // namespace

void FinishPendingArchive(const FileIdentity& dayFileNow)
{
    const std::string path = PendingArchivePath();
    RemoveStaleTemporaries(path);
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return;
    const FileContent journal = ReadFileContent(path);
    std::string_view text = journal.Text();
    FileIdentity dayFile;
    long long archiveLength = 0;
    // A header that does not parse throws before RemoveFile is reached, so the journal stays in
    // place.
    if (!ReadNumber(text, dayFile.device) || !ReadNumber(text, dayFile.inode) || !ReadNumber(text, dayFile.size) ||
        !ReadNumber(text, dayFile.modifiedNanoseconds) || !ReadNumber(text, archiveLength))
        throw EInOutError("The unfinished archiving in \"" + path + "\" cannot be read");
    if (!(dayFile == dayFileNow))
        PlayArchiveLines(archiveLength, text);
    RemoveFile(path);
}

PendingArchive BeginArchive(const FileIdentity& dayFile, std::string lines)
{
    const std::string archivePath = Paths::DataFile(ArchiveFileName);
    PendingArchive pending;
    try {
        pending.lines = std::move(lines);
        // The archive's length now: where the lines will start, and where a replay writes over
        // from.
        pending.archiveLength = AppendPosition(archivePath);
        WritePendingArchive(dayFile, pending.archiveLength, pending.lines);
    } catch (const std::exception& error) {
        std::string message = error.what();
        const std::string journal = PendingArchivePath();
        // Errors from writing the journal name its path; it is swapped for the archive's, so the
        // message names the archive.
        if (const auto at = message.find(journal); at != std::string::npos)
            message.replace(at, journal.size(), archivePath);
        throw EInOutError(message);
    }
    return pending;
}

void DropPendingArchive()
{
    ::unlink(PendingArchivePath().c_str());
}

void EndArchive(const PendingArchive& pending)
{
    try {
        PlayArchiveLines(pending.archiveLength, pending.lines);
        // Removed only after the play succeeds; a throw leaves the journal for
        // FinishPendingArchive.
        RemoveFile(PendingArchivePath());
    } catch (const std::exception& error) {
        throw EInOutError(std::string(error.what()) +
                          ". The expired records are kept and go into the archive at the next start");
    }
}
