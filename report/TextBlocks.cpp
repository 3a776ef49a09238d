/*
 * Keep copies each text to the end of the block being filled and, when it does not fit, moves on
 * to a later block, reusing one allocated before a Clear when it is large enough; Clear only
 * rewinds to the first block, so the texts there are written over by the next ones.
 */
#include "report/TextBlocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr std::size_t kFirstBlockBytes = std::size_t{16} << 10;
}

TextBlocks::TextBlocks(TextBlocks&& other) noexcept
    : blocks_(std::move(other.blocks_)), current_(std::exchange(other.current_, 0)),
      used_(std::exchange(other.used_, 0))
{
    // A moved-from vector is left valid but unspecified; clearing it leaves other empty and
    // usable.
    other.blocks_.clear();
}

TextBlocks& TextBlocks::operator=(TextBlocks&& other) noexcept
{
    blocks_ = std::move(other.blocks_);
    other.blocks_.clear();
    current_ = std::exchange(other.current_, 0);
    used_ = std::exchange(other.used_, 0);
    return *this;
}

std::string_view TextBlocks::Keep(std::string_view text)
{
    if (text.empty())
        return {};
    if (blocks_.empty() || blocks_[current_].size - used_ < text.size()) {
        // The next block that can hold it: a kept one when it is large enough, else a new one.
        std::size_t next = blocks_.empty() ? 0 : current_ + 1;
        while (next < blocks_.size() && blocks_[next].size < text.size())
            ++next;
        if (next == blocks_.size()) {
            // Example: after blocks of 16 and 32 KiB the next is 64 KiB, capped at
            // kLargeBlockBytes; a text larger than that gets a block of exactly its own size.
            const std::size_t grown =
                blocks_.empty() ? kFirstBlockBytes : std::min(blocks_.back().size * 2, kLargeBlockBytes);
            const std::size_t size = std::max({grown, text.size(), kFirstBlockBytes});
            blocks_.push_back(Block{AllocateBlock(size), size});
        }
        current_ = next;
        used_ = 0;
    }
    char* const at = reinterpret_cast<char*>(blocks_[current_].memory.get()) + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

void TextBlocks::Clear()
{
    current_ = 0;
    used_ = 0;
}

void TextBlocks::ReleaseSpare()
{
    // Blocks before current_ hold kept texts; the current one counts only once something is in it.
    const std::size_t inUse = current_ + (used_ > 0 ? 1 : 0);
    if (blocks_.size() > inUse)
        blocks_.resize(inUse);
    if (blocks_.empty())
        current_ = used_ = 0;
}
