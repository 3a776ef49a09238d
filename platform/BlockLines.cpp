#include "platform/BlockLines.h"

#include <algorithm>
#include <cstring>

namespace {
// Blocks small enough to stay in the cache while their lines are read.
constexpr std::size_t BlockSize = 256 * 1024;
// A small file is read in one block of its size (and a page to spare, should it grow meanwhile): handing out and
// mapping a large block's memory would cost a small load most of its time.
constexpr std::size_t SmallestBlock = 4096;

std::size_t BlockFor(const DataFileReader& file, unsigned long long offset, unsigned long long end)
{
    const auto size = static_cast<unsigned long long>(std::max(file.Identity().size, 0LL));
    const unsigned long long stretch = std::min(end, size) > offset ? std::min(end, size) - offset : 0;
    return static_cast<std::size_t>(std::min<unsigned long long>(BlockSize, stretch + SmallestBlock));
}
} // namespace

BlockLines::BlockLines(DataFileReader& file, unsigned long long offset, unsigned long long end)
    : file_(file), offset_(offset), end_(end), block_(BlockFor(file, offset, end))
{
    Allocate(2 * block_);
}

void BlockLines::Allocate(std::size_t size)
{
    // Never cleared: every byte is read into before it is looked at.
    std::unique_ptr<char[]> larger(new char[size]);
    if (size >= BlockSize)
        PrefaultMemory(larger.get(), size);
    if (filled_ != 0)
        std::memcpy(larger.get(), buffer_.get(), filled_);
    buffer_ = std::move(larger);
    size_ = size;
}

std::size_t BlockLines::Read(char* into, std::size_t bytes)
{
    bytes = static_cast<std::size_t>(std::min<unsigned long long>(bytes, end_ - offset_));
    if (bytes == 0)
        return 0;
    const std::size_t got = file_.ReadAt(offset_, into, bytes);
    offset_ += got;
    return got;
}

bool BlockLines::Next(std::string_view& lines)
{
    if (last_)
        return false;
    std::memmove(buffer_.get(), buffer_.get() + whole_, filled_ - whole_);
    filled_ -= whole_;
    if (size_ - filled_ < block_)
        Allocate(size_ * 2);
    char* const arrived = buffer_.get() + filled_;
    const std::size_t got = Read(arrived, block_);
    filled_ += got;
    const auto* mark = static_cast<const char*>(std::memchr(arrived, EndOfFileMark, got));
    const std::size_t readable = mark != nullptr ? static_cast<std::size_t>(mark - buffer_.get()) : filled_;
    markFound_ = mark != nullptr;
    last_ = markFound_ || got == 0;
    // Whole lines only while more may come: a line end's carriage return and line feed may arrive apart.
    whole_ = readable;
    if (!last_) {
        const std::string_view text(buffer_.get(), readable - 1);
        const std::size_t lastReturn = text.rfind('\r');
        whole_ = lastReturn == std::string_view::npos ? 0 : lastReturn + 1;
        if (whole_ != 0 && buffer_[whole_] == '\n')
            ++whole_;
    }
    lines = std::string_view(buffer_.get(), whole_);
    return true;
}
