#pragma once
// Reading a data file's lines a block at a time: each block's whole lines are handed out while the block is still
// in the cache, and the file is never held whole. A carriage return at a block's end waits for the next block, so
// that a line end split between two blocks stays one; the end-of-file mark ends the lines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/DataFile.h"

class BlockLines
{
public:
    // The lines of `file` from `offset`, which is a line's start, up to `end` or the end of the file.
    explicit BlockLines(DataFileReader& file, unsigned long long offset = 0, unsigned long long end = UINT64_MAX);
    BlockLines(const BlockLines&) = delete;
    BlockLines& operator=(const BlockLines&) = delete;

    // The whole lines of the next block, from a line's start and before any end-of-file mark; false when there are
    // no more. The text stays until the next call. Errors reading the file throw EInOutError.
    bool Next(std::string_view& lines);
    // Whether an end-of-file mark ended the lines.
    bool MarkFound() const { return markFound_; }
    // What was read after the lines handed out last: from the end-of-file mark on, or nothing.
    std::string_view AfterLines() const { return {buffer_.get() + whole_, filled_ - whole_}; }
    // Reads on to the end of the file, past the end given, handing every block to keep(bytes).
    template <typename Keep> void ReadRest(Keep&& keep)
    {
        for (std::size_t got; (got = file_.ReadAt(offset_, buffer_.get(), size_)) != 0; offset_ += got)
            keep(std::string_view(buffer_.get(), got));
    }

private:
    std::size_t Read(char* into, std::size_t bytes);
    void Allocate(std::size_t size);

    DataFileReader& file_;
    unsigned long long offset_;
    unsigned long long end_;
    std::size_t block_;              // bytes read at a time
    std::unique_ptr<char[]> buffer_; // grows only for a line longer than a block
    std::size_t size_ = 0;
    std::size_t filled_ = 0; // bytes in the buffer; it starts with the start of a line
    std::size_t whole_ = 0;  // of them, those handed out as lines
    bool markFound_ = false;
    bool last_ = false;
};
