#pragma once
// Reading a data file and replacing it as a whole. What the reading did not take is carried back by the
// replacement, and a file that was never read is not replaced unless it is empty, so no save drops text it never
// saw.
#include <functional>
#include <optional>
#include <string>

#include "platform/DataFile.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "store/DataFileState.h"
#include "store/LineWriter.h"

// The clock's date and time as "YYYYMMDD-HHMMSS", for names of files set aside or saved beside a data file.
std::string FileNameTimeStamp();

// Replaces a data file by the lines that writeLines gives, followed by whatever its last reading did not take.
// Leaves the file untouched and throws EInOutError when it fails. A file that could not be read at all moves to
// a dated copy first.
// Returns the file as written.
FileIdentity WriteDataFile(const std::string& fileName, DataFileState& state,
                           const std::function<void(LineWriter&)>& writeLines);
// The same, but only over the file `expected`: nothing when another program put another file under the name since,
// or removed it. That file then stays as it is.
std::optional<FileIdentity> WriteDataFileOver(const std::string& fileName, DataFileState& state,
                                              const FileIdentity& expected,
                                              const std::function<void(LineWriter&)>& writeLines);

// What a save of a data file has to do, once what another program wrote is merged.
enum class SaveNeed
{
    Nothing,        // the list is what the disk holds, or the disk's file does not read
    Write,          // the list differs from the disk's file
    WriteUnlessSame // the records are the file's, which may still not be in this program's form
};

// What a save of a data file asks the store's knowledge of it.
struct KnownDataFile
{
    // Merges what another program put on disk since the last read or write into the list.
    std::function<SaveNeed()> mergeBeforeSave;
    // The file last read or written, which the save may replace; false when there is none.
    std::function<bool(FileIdentity&)> known;
    // The file on disk already held, byte for byte, what the save would have written: it was left as it is.
    std::function<void()> leftAlone;
};

// Saves a data file over the one last read or written only: a version that another program puts in place while
// the save is being written is swapped back, merged like any other, and the save goes again. After a few tries
// the save writes as WriteDataFile does. A file that holds the very bytes the save would write keeps its identity,
// so that a sync tool has nothing to send. Returns the file as written, or nothing when nothing was written.
std::optional<FileIdentity> SaveOverKnownFile(const std::string& fileName, DataFileState& state,
                                              const KnownDataFile& file,
                                              const std::function<void(LineWriter&)>& writeLines);

// Runs `read` on the path of a data file, created empty when missing. A file that exists but cannot be read is set
// aside before the next save replaces it. What an earlier reading carried is forgotten: this reading replaces it.
template <typename Read> auto ReadDataFileBy(const std::string& fileName, DataFileState& state, Read read)
{
    const std::string path = Paths::DataFile(fileName);
    RemoveStaleTemporaries(path);
    const bool told = state.told;
    try {
        CreateFileIfMissing(path);
        auto result = read(path);
        state = DataFileState{};
        state.read = true;
        state.told = told;
        return result;
    } catch (const EInOutError&) {
        state = DataFileState{};
        state.setAside = true;
        state.told = told;
        throw;
    }
}

// The whole content of a data file, as ReadDataFileBy reads it.
FileContent ReadDataFile(const std::string& fileName, DataFileState& state);
