/*
 * Replaces data files whole through AtomicFileWriter, so that a non-empty file that was never read
 * is not replaced and an unreadable one first moves to a dated copy. Write is the one path: it
 * checks, moves aside, writes the caller's lines and then the state's carried text, and commits
 * plainly or only over an expected identity, or skips the commit when the bytes are the same.
 * SaveOverKnownFile loops over Write, merging before each try until a write lands.
 */
#include "store/DataFileReplacement.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>

#include "platform/Clock.h"
#include "platform/TDateTime.h"

std::string FileNameTimeStamp()
{
    const TDateTime now = Clock::Now();
    const DateParts date = DecodeDate(now);
    const TimeParts time = DecodeTime(now);
    char stamp[32];
    // The fifteen characters and the terminator fit the 32 bytes.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", date.year, date.month, date.day, time.hour,
                  time.minute, time.second);
    return stamp;
}

namespace {
std::string DatedCopyName(const std::string& path)
{
    const std::string stamp = FileNameTimeStamp();
    std::string name = path + ".unread-" + stamp;
    struct stat status;
    // The first name is "TYUSER.DAT.unread-STAMP", then "-2", "-3" and so on are added while a
    // file or link holds the name.
    for (int suffix = 2; ::lstat(name.c_str(), &status) == 0; ++suffix)
        name = path + ".unread-" + stamp + "-" + std::to_string(suffix);
    return name;
}

// Refuses to replace a file with content that this program never read.
void CheckMayReplace(const std::string& path, const std::string& fileName, const DataFileState& state)
{
    if (state.read || state.setAside)
        return;
    struct stat status;
    // A missing file, or an empty regular one, may be replaced; stat follows a link, so a link to
    // an empty regular file passes too.
    if (::stat(path.c_str(), &status) == 0 && (status.st_size > 0 || !S_ISREG(status.st_mode)))
        throw EInOutError(fileName + " was not saved: it has not been read, and saving it would replace what it "
                                     "holds");
}
} // namespace

namespace {
enum class Outcome
{
    Written,
    Replaced, // another program's file took the name meanwhile: nothing was written
    Unchanged // the file already held what was to be written: nothing was written
};

struct WriteResult
{
    Outcome outcome;
    FileIdentity written;
};

WriteResult Write(const std::string& fileName, DataFileState& state, const FileIdentity* expected,
                  const std::function<void(LineWriter&)>& writeLines, bool unlessSame = false)
{
    const std::string path = Paths::DataFile(fileName);
    // The check runs before anything on disk changes.
    CheckMayReplace(path, fileName, state);
    if (state.setAside) {
        // The unreadable file itself moves aside, a link as the link: what it points to is never touched.
        struct stat status;
        if (::lstat(path.c_str(), &status) == 0)
            RenameFile(path, DatedCopyName(path));
        state.setAside = false;
        state.read = true;
    }
    AtomicFileWriter file(path);
    LineWriter lines(file);
    // The carried text follows the records, with the text after the end-of-file mark last, as it
    // stood.
    writeLines(lines);
    lines.Block() += state.unreadLines;
    lines.Block() += state.afterEnd;
    lines.Flush();
    // With the same bytes there is no commit, so the file keeps its identity.
    if (unlessSame && file.SameAsTarget())
        return {Outcome::Unchanged, {}};
    if (expected) {
        if (!file.CommitOver(*expected))
            return {Outcome::Replaced, {}};
    } else {
        file.Commit();
    }
    state.read = true;
    return {Outcome::Written, file.Written()};
}
} // namespace

FileIdentity WriteDataFile(const std::string& fileName, DataFileState& state,
                           const std::function<void(LineWriter&)>& writeLines)
{
    // With no expected file and no same-bytes check, Write only returns Written or throws.
    return Write(fileName, state, nullptr, writeLines).written;
}

std::optional<FileIdentity> WriteDataFileOver(const std::string& fileName, DataFileState& state,
                                              const FileIdentity& expected,
                                              const std::function<void(LineWriter&)>& writeLines)
{
    const WriteResult result = Write(fileName, state, &expected, writeLines);
    if (result.outcome != Outcome::Written)
        return std::nullopt;
    return result.written;
}

std::optional<FileIdentity> SaveOverKnownFile(const std::string& fileName, DataFileState& state,
                                              const KnownDataFile& file,
                                              const std::function<void(LineWriter&)>& writeLines)
{
    const std::string path = Paths::DataFile(fileName);
    // A sync tool between its two renames leaves no file for a moment.
    constexpr int Tries = 10;
    // Tries 1 to 9 write only over the file last known; the tenth, or any try with no file known,
    // writes as WriteDataFile does, so the loop ends there at the latest.
    for (int tried = 1;; ++tried) {
        const SaveNeed need = file.mergeBeforeSave();
        if (need == SaveNeed::Nothing)
            return std::nullopt;
        FileIdentity expected;
        const bool over = tried < Tries && file.known(expected);
        const WriteResult result =
            Write(fileName, state, over ? &expected : nullptr, writeLines, need == SaveNeed::WriteUnlessSame);
        if (result.outcome == Outcome::Written)
            return result.written;
        if (result.outcome == Outcome::Unchanged) {
            file.leftAlone();
            return std::nullopt;
        }
        // After Replaced, the loop waits 20 ms when no file stands under the name, as a sync tool
        // may be between its renames; otherwise the next try merges the newcomer at once.
        if (FileIdentity now; !CurrentIdentity(path, now))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileContent ReadDataFile(const std::string& fileName, DataFileState& state)
{
    return ReadDataFileBy(fileName, state, [](const std::string& path) { return ReadFileContent(path); });
}
