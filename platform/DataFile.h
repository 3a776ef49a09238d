#pragma once
// Reading and writing the data files safely.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The end-of-file mark (byte 26): it ends a data file's readable content, and what follows it is kept as it is.
inline constexpr char EndOfFileMark = '\x1A';

// Which file a path named when it was read: a file replaced by renaming another over it is a different file.
struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The whole content of a file, held in memory that is mapped in one step rather than page by page, which matters
// for day record files of a million lines.
class FileContent
{
public:
    FileContent() = default;
    ~FileContent();
    FileContent(FileContent&& other) noexcept;
    FileContent& operator=(FileContent&& other) noexcept;
    FileContent(const FileContent&) = delete;
    FileContent& operator=(const FileContent&) = delete;

    std::string_view Text() const { return {data_, size_}; }
    // The text up to the first end-of-file mark (byte 26), and the carriage returns in it: both found while the
    // file is read, a block at a time, so that the readers need no pass of their own over a large file.
    std::string_view ReadableText() const { return {data_, readable_}; }
    std::size_t ReadableLineEnds() const { return readableLineEnds_; }
    bool operator==(const FileContent& other) const { return Text() == other.Text(); }
    const FileIdentity& Identity() const { return identity_; }

private:
    friend FileContent ReadFileContent(const std::string& path);
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t readable_ = 0;
    std::size_t readableLineEnds_ = 0;
    FileIdentity identity_;
};

// The whole content of a regular file, also one a link points to. Never waits on a pipe or a device: anything but
// a regular file is refused. Throws EInOutError naming the file and the reason.
FileContent ReadFileContent(const std::string& path);

// A regular file read a block at a time, for content that is taken in as it arrives rather than held whole. Opens
// and refuses as ReadFileContent does; every failure throws EInOutError naming the file.
class DataFileReader
{
public:
    explicit DataFileReader(const std::string& path);
    ~DataFileReader();
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;

    // Which file was opened, and its size then.
    const FileIdentity& Identity() const { return identity_; }
    // Reads up to `bytes` bytes into `into`; 0 at the end of the file.
    std::size_t Read(char* into, std::size_t bytes);
    // Reads up to `bytes` bytes from `offset` on, whatever Read has read; 0 at the end of the file. Threads may
    // read different parts of the file at once.
    std::size_t ReadAt(unsigned long long offset, char* into, std::size_t bytes);

private:
    std::string path_;
    int fd_ = -1;
    FileIdentity identity_;
};

// Creates an empty file when none exists. Throws EInOutError.
void CreateFileIfMissing(const std::string& path);

// Cuts file content into lines, one at a time: a carriage return ends a line and a line feed right after it belongs
// to that line end; a lone line feed is text; byte 26 ends the readable content; the last line needs no line end.
class DataLineReader
{
public:
    explicit DataLineReader(std::string_view content);
    bool Next(std::string_view& line);
    // The readable content from the start of the line after the last one read.
    std::string_view Rest() const { return content_.substr(position_); }

private:
    std::string_view content_;
    std::size_t position_ = 0;
};

// Writes a file through a temporary file in the same folder; Commit syncs it, renames it over the target and
// syncs the folder. Until then the previous file is untouched; a writer destroyed without Commit removes the
// temporary file. Every failure throws EInOutError naming the target. A symbolic link is followed, so the file
// it points to is replaced and the link stays. Only a regular file is ever replaced: a device, a pipe or a folder
// at the path (or at the link's end) is refused before anything is written.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view content);
    void Commit();
    // Commits only over the file `expected`: when another program put another file under the name since (or
    // removed it), that file stays as it stands, nothing is written, and the answer is false. The swap is one
    // step of the file system where it offers one, so that no version arriving at the last moment is lost.
    bool CommitOver(const FileIdentity& expected);
    // Whether what was written is, byte for byte, the file under the name now: a save that would change nothing
    // then leaves that file alone (the writer is dropped without Commit). Sizes are compared first.
    bool SameAsTarget() const;
    // The file as Commit left it under its name.
    const FileIdentity& Written() const { return writtenIdentity_; }

private:
    [[noreturn]] void Fail(int error);
    void SyncAndClose();
    void SyncTheFolder();
    std::string path_;
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    long long written_ = 0;
    FileIdentity writtenIdentity_;
    long long writeBackStarted_ = 0;
};

// Replaces a file as a whole with an AtomicFileWriter. On failure the previous file is untouched and EInOutError
// is thrown.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Appends whole lines to a file, creating it when missing, and syncs it. A byte 26 (end-of-file mark) among the
// last 128 bytes is cut off first, with everything after it, so that the new lines follow the readable content.
// On failure the file is cut back to where the new lines began, so it never ends in half a line. Throws
// EInOutError. Returns the file as written, for telling whether another program put another one in its place.
FileIdentity AppendToFileSynced(const std::string& path, std::string_view content);

// The size a file has once a byte 26 among its last 128 bytes is cut off with everything after it: where
// AppendToFileSynced would begin. 0 for a missing file. Throws EInOutError.
long long AppendPosition(const std::string& path);

// Writes whole lines into a file from a given position on, creating the file when missing: what stood from there
// on is cut off first. Done twice with the same position and lines, the file ends up the same. That is all it may
// cut off: when the file holds anything else from there on (another program's file took its place), nothing is
// written and the answer is empty. Throws EInOutError. Returns the file as written.
std::optional<FileIdentity> WriteFileFrom(const std::string& path, long long position, std::string_view content);

// Renames a file, also into another folder, and syncs the folders. Throws EInOutError.
void RenameFile(const std::string& from, const std::string& to);

// Which regular file a path names now (a link is followed); false when there is none, it cannot be looked at, or it
// is something else (a folder, a pipe). One stat.
bool CurrentIdentity(const std::string& path, FileIdentity& identity);

// Removes a file if it exists and syncs its folder. Throws EInOutError.
void RemoveFile(const std::string& path);

// Removes the temporary files that an AtomicFileWriter for `path` left behind when its process was killed: those
// of any other process. Call it only while holding the folder's instance lock. Failures are ignored.
void RemoveStaleTemporaries(const std::string& path);

// Tests stop a process at each step of a save with this: it is called before every system call that changes a
// file. Null in the program.
using SaveStepHook = void (*)();
extern SaveStepHook saveStepHook;

// Asks the system to map a large block of fresh memory at once instead of one page at a time as it is first
// touched. Only a hint: nothing happens where the system does not support it.
void PrefaultMemory(void* start, std::size_t bytes);
// Asks the system to map a large block in large pages as it is first touched, so that filling it costs a fault per
// large page rather than one per small page. Only a hint, as above; maps nothing by itself.
void AdviseLargePages(void* start, std::size_t bytes);
