#pragma once
// Reading and writing the data files safely.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    bool operator==(const FileContent& other) const { return Text() == other.Text(); }

private:
    friend FileContent ReadFileContent(const std::string& path);
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The whole content of a file. Throws EInOutError naming the file and the system's reason.
FileContent ReadFileContent(const std::string& path);

// Creates an empty file when none exists. Throws EInOutError.
void CreateFileIfMissing(const std::string& path);

// Cuts file content into lines: a carriage return ends a line and a line feed right after it belongs to that line
// end; a lone line feed is text; byte 26 ends the readable content; the last line needs no line end.
std::vector<std::string_view> SplitDataLines(std::string_view content);

// The same lines one at a time, without a list of them.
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
// it points to is replaced and the link stays.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view content);
    void Commit();

private:
    [[noreturn]] void Fail(int error);
    std::string path_;
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    long long written_ = 0;
};

// Replaces a file as a whole with an AtomicFileWriter. On failure the previous file is untouched and EInOutError
// is thrown.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Appends whole lines to a file, creating it when missing, and syncs it. A byte 26 (end-of-file mark) among the
// last 128 bytes is cut off first, with everything after it, so that the new lines follow the readable content.
// On failure the file is cut back to where the new lines began, so it never ends in half a line. Throws
// EInOutError.
void AppendToFileSynced(const std::string& path, std::string_view content);

// Renames a file within its folder and syncs the folder. Throws EInOutError.
void RenameFile(const std::string& from, const std::string& to);

// Asks the system to map a large block of fresh memory at once instead of one page at a time as it is first
// touched. Only a hint: nothing happens where the system does not support it.
void PrefaultMemory(void* start, std::size_t bytes);
