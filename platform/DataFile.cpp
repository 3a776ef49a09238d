#include "platform/DataFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"

namespace {
constexpr char EndOfFileMark = 26;
constexpr off_t EndOfFileMarkSearchLength = 128;

[[noreturn]] void ThrowFileError(const char* action, const std::string& path, int error)
{
    throw EInOutError(std::string("Cannot ") + action + " \"" + path + "\": " + std::strerror(error));
}

// Closes the descriptor when an operation ends early, so that an error never leaks it.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and reports the result: on some file systems a failed write first shows here.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Writes everything or returns the error number of the first failure.
int WriteAll(int fd, std::string_view content, off_t offset)
{
    while (!content.empty()) {
        const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        content.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Makes a rename or a new file in the folder last across a crash.
int SyncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    if (::fsync(fd.get()) != 0)
        return errno;
    return fd.Close() == 0 ? 0 : errno;
}

// A link is followed so that replacing the file keeps the link and changes what it points to.
std::string FollowLink(const std::string& path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::string TemporaryNameFor(const std::string& target, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt);
}
} // namespace

std::string ReadFileContent(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowFileError("open", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("read", path, errno);
    std::string content;
    std::size_t used = 0;
    content.resize(status.st_size > 0 ? static_cast<std::size_t>(status.st_size) + 1 : 4096);
    for (;;) {
        if (used == content.size())
            content.resize(content.size() * 2);
        const ssize_t got = ::read(fd.get(), content.data() + used, content.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError("read", path, errno);
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    content.resize(used);
    return content;
}

void CreateFileIfMissing(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        if (errno == EEXIST)
            return;
        ThrowFileError("create", path, errno);
    }
    if (fd.Close() != 0)
        ThrowFileError("create", path, errno);
}

std::vector<std::string_view> SplitDataLines(std::string_view content)
{
    const auto mark = content.find(EndOfFileMark);
    if (mark != std::string_view::npos)
        content = content.substr(0, mark);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const auto end = content.find('\r', start);
        if (end == std::string_view::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
        if (start < content.size() && content[start] == '\n')
            ++start;
    }
    return lines;
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    const std::string target = FollowLink(path);
    std::string temporary;
    int fdNumber = -1;
    for (unsigned attempt = 0; fdNumber < 0; ++attempt) {
        temporary = TemporaryNameFor(target, attempt);
        fdNumber = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && (errno != EEXIST || attempt == 10))
            ThrowFileError("write", path, errno);
    }
    FileDescriptor fd(fdNumber);
    const auto fail = [&](int error) {
        if (fd.get() >= 0)
            fd.Close();
        ::unlink(temporary.c_str());
        ThrowFileError("write", path, error);
    };

    // The new file gets the permissions the user gave the old one.
    struct stat previous;
    if (::stat(target.c_str(), &previous) == 0)
        ::fchmod(fd.get(), previous.st_mode & 07777);

    if (const int error = WriteAll(fd.get(), content, 0))
        fail(error);
    if (::fdatasync(fd.get()) != 0)
        fail(errno);
    if (fd.Close() != 0)
        fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(errno);
    if (const int error = SyncFolder(FolderOf(target)))
        ThrowFileError("write", path, error);
}

void AppendToFileSynced(const std::string& path, std::string_view content)
{
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        ThrowFileError("open", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("write", path, errno);
    off_t end = status.st_size;

    const off_t tailLength = end < EndOfFileMarkSearchLength ? end : EndOfFileMarkSearchLength;
    if (tailLength > 0) {
        char tail[EndOfFileMarkSearchLength];
        const ssize_t got = ::pread(fd.get(), tail, static_cast<std::size_t>(tailLength), end - tailLength);
        if (got < 0)
            ThrowFileError("read", path, errno);
        const void* mark = std::memchr(tail, EndOfFileMark, static_cast<std::size_t>(got));
        if (mark != nullptr) {
            end = end - tailLength + (static_cast<const char*>(mark) - tail);
            if (::ftruncate(fd.get(), end) != 0)
                ThrowFileError("write", path, errno);
        }
    }

    int error = WriteAll(fd.get(), content, end);
    if (error == 0 && ::fdatasync(fd.get()) != 0)
        error = errno;
    if (error != 0) {
        // Take back whatever part of the lines got in, so the next attempt does not follow half a line.
        if (::ftruncate(fd.get(), end) == 0)
            ::fdatasync(fd.get());
        ThrowFileError("write", path, error);
    }
    if (fd.Close() != 0)
        ThrowFileError("write", path, errno);
    if (const int folderError = SyncFolder(FolderOf(path)))
        ThrowFileError("write", path, folderError);
}

void RenameFile(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowFileError("rename", from, errno);
    if (const int error = SyncFolder(FolderOf(to)))
        ThrowFileError("rename", from, error);
}
