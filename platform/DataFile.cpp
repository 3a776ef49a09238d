#include "platform/DataFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/Errors.h"

SaveStepHook saveStepHook = nullptr;

namespace {

void Step()
{
    if (saveStepHook != nullptr)
        saveStepHook();
}
constexpr off_t EndOfFileMarkSearchLength = 128;

[[noreturn]] void ThrowFileError(const char* action, const std::string& path, int error)
{
    throw EInOutError(std::string("Cannot ") + action + " \"" + path + "\": " + std::strerror(error),
                      std::strerror(error));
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
    // Hands the descriptor over: it is no longer closed here.
    void Release() { fd_ = -1; }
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
        Step();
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

FileIdentity IdentityOf(const struct stat& status)
{
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino),
            static_cast<long long>(status.st_size),
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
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
    Step();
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

// ".NAME.tmp-", the start of the names of a file's temporary files.
std::string TemporaryPrefixFor(const std::string& target)
{
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return "." + name + ".tmp-";
}

std::string TemporaryNameFor(const std::string& target, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + TemporaryPrefixFor(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(attempt);
}

[[noreturn]] void ThrowNotRegular(const char* action, const std::string& path)
{
    throw EInOutError(std::string("Cannot ") + action + " \"" + path + "\": it is not a regular file");
}
} // namespace

FileContent::~FileContent()
{
    if (data_ != nullptr)
        ::munmap(data_, capacity_);
}

FileContent::FileContent(FileContent&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), readable_(std::exchange(other.readable_, 0)),
      readableLineEnds_(std::exchange(other.readableLineEnds_, 0)), identity_(other.identity_)
{}

FileContent& FileContent::operator=(FileContent&& other) noexcept
{
    if (this != &other) {
        if (data_ != nullptr)
            ::munmap(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        readable_ = std::exchange(other.readable_, 0);
        readableLineEnds_ = std::exchange(other.readableLineEnds_, 0);
        identity_ = other.identity_;
    }
    return *this;
}

namespace {
// Adds the carriage returns of [start, end) before the first end-of-file mark to lineEnds and returns where the
// mark is, or end: one pass over the bytes, sixteen at a time.
const char* CountLineEndsToMark(const char* start, const char* end, std::size_t& lineEnds)
{
    const char* at = start;
#ifdef __SSE2__
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i mark = _mm_set1_epi8(EndOfFileMark);
    while (end - at >= 16) {
        // Per-byte counts, added up before any of them can pass 255.
        __m128i counts = _mm_setzero_si128();
        const char* const stop = at + std::min<std::ptrdiff_t>((end - at) / 16, 255) * 16;
        for (; at < stop; at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, mark)) != 0)
                break;
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, carriageReturn));
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        lineEnds += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                    static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
        if (at < stop)
            break; // the mark is in the next sixteen bytes
    }
#endif
    for (; at < end; ++at) {
        if (*at == EndOfFileMark)
            return at;
        lineEnds += *at == '\r';
    }
    return end;
}
} // namespace

DataFileReader::DataFileReader(const std::string& path) : path_(path)
{
    // Without blocking, so that a pipe at the path cannot hold the program up before it is refused.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowFileError("open", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("read", path, errno);
    if (S_ISDIR(status.st_mode))
        ThrowFileError("read", path, EISDIR);
    if (!S_ISREG(status.st_mode))
        ThrowNotRegular("read", path);
    identity_ = IdentityOf(status);
    fd_ = fd.get();
    fd.Release();
}

DataFileReader::~DataFileReader()
{
    ::close(fd_);
}

std::size_t DataFileReader::Read(char* into, std::size_t bytes)
{
    for (;;) {
        const ssize_t got = ::read(fd_, into, bytes);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowFileError("read", path_, errno);
    }
}

std::size_t DataFileReader::ReadAt(unsigned long long offset, char* into, std::size_t bytes)
{
    for (;;) {
        const ssize_t got = ::pread(fd_, into, bytes, static_cast<off_t>(offset));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowFileError("read", path_, errno);
    }
}

FileContent ReadFileContent(const std::string& path)
{
    DataFileReader file(path);
    FileContent content;
    content.identity_ = file.Identity();
    const long long size = file.Identity().size;
    // The file is copied into memory of its own rather than mapped: a mapped file that another program cuts short
    // while it is read would end the program. One byte more than the size, so that the end of the file shows
    // without growing the block.
    const std::size_t wanted = (size > 0 ? static_cast<std::size_t>(size) : 0) + 1;
    const auto map = [&](std::size_t capacity) {
        void* block = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            ThrowFileError("read", path, errno);
        PrefaultMemory(block, capacity);
        return static_cast<char*>(block);
    };
    content.data_ = map(wanted);
    content.capacity_ = wanted;
    bool markFound = false;
    for (;;) {
        if (content.size_ == content.capacity_) {
            // The file grew while it was read.
            char* larger = map(content.capacity_ * 2);
            std::memcpy(larger, content.data_, content.size_);
            ::munmap(content.data_, content.capacity_);
            content.data_ = larger;
            content.capacity_ *= 2;
        }
        // A block at a time, so that the block is still in the cache when it is searched.
        constexpr std::size_t BlockSize = 256 * 1024;
        char* const block = content.data_ + content.size_;
        const std::size_t got = file.Read(block, std::min(BlockSize, content.capacity_ - content.size_));
        if (got == 0)
            break;
        content.size_ += static_cast<std::size_t>(got);
        if (markFound)
            continue;
        const char* const readableEnd = CountLineEndsToMark(block, block + got, content.readableLineEnds_);
        markFound = readableEnd != block + got;
        content.readable_ = static_cast<std::size_t>(readableEnd - content.data_);
    }
    return content;
}

void CreateFileIfMissing(const std::string& path)
{
    Step();
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        if (errno == EEXIST)
            return;
        ThrowFileError("create", path, errno);
    }
    if (fd.Close() != 0)
        ThrowFileError("create", path, errno);
}

DataLineReader::DataLineReader(std::string_view content) : content_(content)
{
    const auto mark = content_.find(EndOfFileMark);
    if (mark != std::string_view::npos)
        content_ = content_.substr(0, mark);
}

bool DataLineReader::Next(std::string_view& line)
{
    if (position_ >= content_.size())
        return false;
    // Lines are short: a plain loop beats a library search call per line.
    std::size_t end = position_;
    while (end < content_.size() && content_[end] != '\r')
        ++end;
    line = content_.substr(position_, end - position_);
    if (end == content_.size()) {
        position_ = end;
        return true;
    }
    position_ = end + 1;
    if (position_ < content_.size() && content_[position_] == '\n')
        ++position_;
    return true;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path), target_(FollowLink(path))
{
    struct stat existing;
    if (::lstat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        ThrowNotRegular("write", path_);
    for (unsigned attempt = 0; fd_ < 0; ++attempt) {
        Step();
        temporary_ = TemporaryNameFor(target_, attempt);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 10))
            ThrowFileError("write", path_, errno);
    }
    // The new file gets the permissions the user gave the old one.
    struct stat previous;
    if (::stat(target_.c_str(), &previous) == 0)
        ::fchmod(fd_, previous.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

void AtomicFileWriter::Fail(int error)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary_.c_str());
    }
    ThrowFileError("write", path_, error);
}

void AtomicFileWriter::Write(std::string_view content)
{
    if (fd_ < 0)
        ThrowFileError("write", path_, EBADF);
    if (const int error = WriteAll(fd_, content, static_cast<off_t>(written_)))
        Fail(error);
    written_ += static_cast<long long>(content.size());
    // The disk starts on what is written while the rest is still being made, so that the sync at the end has
    // little left to wait for. Only a request: the sync in Commit is what makes the file safe, and reports errors.
    constexpr long long WriteBackStep = 4 << 20;
    if (written_ - writeBackStarted_ >= WriteBackStep) {
        ::sync_file_range(fd_, writeBackStarted_, written_ - writeBackStarted_, SYNC_FILE_RANGE_WRITE);
        writeBackStarted_ = written_;
    }
}

namespace {
// Reads up to `size` bytes at `offset`, fewer only at the end of the file; -1 on an error.
ssize_t ReadAt(int fd, char* into, std::size_t size, off_t offset)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return -1;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return static_cast<ssize_t>(got);
}
} // namespace

bool AtomicFileWriter::SameAsTarget() const
{
    if (fd_ < 0)
        return false;
    struct stat target;
    if (::stat(target_.c_str(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_size != written_)
        return false;
    const FileDescriptor mine(::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC));
    const FileDescriptor theirs(::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (mine.get() < 0 || theirs.get() < 0)
        return false;
    constexpr std::size_t Chunk = 256 * 1024;
    std::string a(Chunk, '\0');
    std::string b(Chunk, '\0');
    for (off_t at = 0;;) {
        const ssize_t gotMine = ReadAt(mine.get(), a.data(), Chunk, at);
        const ssize_t gotTheirs = ReadAt(theirs.get(), b.data(), Chunk, at);
        if (gotMine < 0 || gotMine != gotTheirs ||
            std::memcmp(a.data(), b.data(), static_cast<std::size_t>(gotMine)) != 0)
            return false;
        if (gotMine == 0)
            return at == written_;
        at += gotMine;
    }
}

void AtomicFileWriter::SyncAndClose()
{
    if (fd_ < 0)
        ThrowFileError("write", path_, EBADF);
    Step();
    if (::fdatasync(fd_) != 0)
        Fail(errno);
    // What the file is once it has its name, for telling later whether another program replaced it.
    struct stat status;
    if (::fstat(fd_, &status) != 0)
        Fail(errno);
    writtenIdentity_ = IdentityOf(status);
    const int fd = std::exchange(fd_, -1);
    Step();
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        ThrowFileError("write", path_, error);
    }
}

void AtomicFileWriter::SyncTheFolder()
{
    // The file is replaced by now; only its lasting through a power cut is in doubt.
    if (const int error = SyncFolder(FolderOf(target_)))
        throw EInOutError("\"" + path_ + "\" was saved, but the system could not confirm that it is safely on disk: " +
                          std::strerror(error));
}

void AtomicFileWriter::Commit()
{
    SyncAndClose();
    Step();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        ThrowFileError("write", path_, error);
    }
    SyncTheFolder();
}

bool AtomicFileWriter::CommitOver(const FileIdentity& expected)
{
    SyncAndClose();
    Step();
    const auto isExpected = [&expected](const std::string& path) {
        struct stat status;
        return ::lstat(path.c_str(), &status) == 0 && IdentityOf(status) == expected;
    };
    // The new file and the one under the name change places; the one that comes out is checked, and put back
    // when it is not the expected one.
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
        if (!isExpected(temporary_)) {
            ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
            ::unlink(temporary_.c_str());
            return false;
        }
        ::unlink(temporary_.c_str());
        SyncTheFolder();
        return true;
    }
    const int exchangeError = errno;
    if (exchangeError != EINVAL && exchangeError != ENOSYS && exchangeError != EOPNOTSUPP) {
        // Mostly: nothing under the name, which is not the file expected either.
        ::unlink(temporary_.c_str());
        if (exchangeError == ENOENT)
            return false;
        ThrowFileError("write", path_, exchangeError);
    }
    // A file system without the swap: a look just before the rename leaves a much shorter time to miss a version.
    if (!isExpected(target_)) {
        ::unlink(temporary_.c_str());
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        ThrowFileError("write", path_, error);
    }
    SyncTheFolder();
    return true;
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    AtomicFileWriter writer(path);
    writer.Write(content);
    writer.Commit();
}

namespace {

// Where a file of `end` bytes really ends: at its end-of-file mark, when its last bytes hold one.
off_t EndBeforeMark(int fd, const std::string& path, off_t end)
{
    const off_t tailLength = end < EndOfFileMarkSearchLength ? end : EndOfFileMarkSearchLength;
    if (tailLength == 0)
        return end;
    char tail[EndOfFileMarkSearchLength];
    const ssize_t got = ::pread(fd, tail, static_cast<std::size_t>(tailLength), end - tailLength);
    if (got < 0)
        ThrowFileError("read", path, errno);
    const void* mark = std::memchr(tail, EndOfFileMark, static_cast<std::size_t>(got));
    return mark == nullptr ? end : end - tailLength + (static_cast<const char*>(mark) - tail);
}

// Writes the content at `at` and makes it last; a failure takes back whatever part got in, so the next attempt
// does not follow half a line. Returns the file as written.
FileIdentity WriteSyncedAt(FileDescriptor& fd, const std::string& path, std::string_view content, off_t at)
{
    int error = WriteAll(fd.get(), content, at);
    if (error == 0) {
        Step();
        if (::fdatasync(fd.get()) != 0)
            error = errno;
    }
    struct stat status;
    if (error == 0 && ::fstat(fd.get(), &status) != 0)
        error = errno;
    if (error != 0) {
        if (::ftruncate(fd.get(), at) == 0)
            ::fdatasync(fd.get());
        ThrowFileError("write", path, error);
    }
    if (fd.Close() != 0)
        ThrowFileError("write", path, errno);
    if (const int folderError = SyncFolder(FolderOf(path)))
        ThrowFileError("write", path, folderError);
    return IdentityOf(status);
}

} // namespace

FileIdentity AppendToFileSynced(const std::string& path, std::string_view content)
{
    Step();
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        ThrowFileError("open", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("write", path, errno);
    off_t end = status.st_size;
    const off_t markAt = EndBeforeMark(fd.get(), path, end);
    if (markAt != end) {
        end = markAt;
        Step();
        if (::ftruncate(fd.get(), end) != 0)
            ThrowFileError("write", path, errno);
    }
    return WriteSyncedAt(fd, path, content, end);
}

long long AppendPosition(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return 0;
        ThrowFileError("open", path, errno);
    }
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("read", path, errno);
    if (!S_ISREG(status.st_mode))
        ThrowNotRegular("write", path);
    return EndBeforeMark(fd.get(), path, status.st_size);
}

std::optional<FileIdentity> WriteFileFrom(const std::string& path, long long position, std::string_view content)
{
    Step();
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        ThrowFileError("open", path, errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        ThrowFileError("write", path, errno);
    if (!S_ISREG(status.st_mode))
        ThrowNotRegular("write", path);
    const off_t start = std::min<off_t>(static_cast<off_t>(position), status.st_size);
    // What stands after the position must be an earlier write of these lines, whole or cut short.
    const off_t after = status.st_size - start;
    if (after > static_cast<off_t>(content.size()))
        return std::nullopt;
    if (after > 0) {
        std::string earlier(static_cast<std::size_t>(after), '\0');
        const ssize_t got = ::pread(fd.get(), earlier.data(), earlier.size(), start);
        if (got < 0)
            ThrowFileError("read", path, errno);
        if (static_cast<std::size_t>(got) != earlier.size() || !content.starts_with(earlier))
            return std::nullopt;
    }
    Step();
    if (::ftruncate(fd.get(), start) != 0)
        ThrowFileError("write", path, errno);
    return WriteSyncedAt(fd, path, content, start);
}

void RemoveFile(const std::string& path)
{
    Step();
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT)
            return;
        ThrowFileError("remove", path, errno);
    }
    if (const int error = SyncFolder(FolderOf(path)))
        ThrowFileError("remove", path, error);
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const std::string prefix = TemporaryPrefixFor(path);
    const std::string own = prefix + std::to_string(::getpid()) + "-";
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && !name.starts_with(own))
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

void RenameFile(const std::string& from, const std::string& to)
{
    Step();
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowFileError("rename", from, errno);
    if (const int error = SyncFolder(FolderOf(to)))
        ThrowFileError("rename", from, error);
    if (FolderOf(from) != FolderOf(to))
        if (const int error = SyncFolder(FolderOf(from)))
            ThrowFileError("rename", from, error);
}

bool CurrentIdentity(const std::string& path, FileIdentity& identity)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    identity = IdentityOf(status);
    return true;
}

namespace {
// The whole pages of [start, start + bytes), or an empty range.
std::pair<void*, std::size_t> WholePages(void* start, std::size_t bytes)
{
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + pageSize - 1) & ~(pageSize - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(pageSize - 1);
    if (last <= first)
        return {nullptr, 0};
    return {reinterpret_cast<void*>(first), last - first};
}
} // namespace

void PrefaultMemory(void* start, std::size_t bytes)
{
    const auto [aligned, size] = WholePages(start, bytes);
    if (size == 0)
        return;
#ifdef MADV_HUGEPAGE
    ::madvise(aligned, size, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    ::madvise(aligned, size, MADV_POPULATE_WRITE);
#endif
}

void AdviseLargePages(void* start, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto [aligned, size] = WholePages(start, bytes);
    if (size != 0)
        ::madvise(aligned, size, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}
