#pragma once
// Texts kept end to end in blocks, for the lines and notes of a report: each text lies whole in one block and never
// moves, so a kept text is a plain pointer. The blocks double in size up to kLargeBlockBytes; a longer text gets a
// block of its own. Cleared, it keeps its blocks for the next report.
#include <cstddef>
#include <string_view>
#include <vector>

#include "report/BlockMemory.h"

class TextBlocks
{
public:
    TextBlocks() = default;
    TextBlocks(TextBlocks&& other) noexcept;
    TextBlocks& operator=(TextBlocks&& other) noexcept;

    // A copy of the text, valid until Clear or ReleaseSpare gives its block up or the blocks are destroyed.
    std::string_view Keep(std::string_view text);

    // Empties the blocks; they stay for the texts kept next.
    void Clear();
    // Gives back the blocks that hold nothing.
    void ReleaseSpare();

private:
    struct Block
    {
        BlockMemory memory;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    std::size_t current_ = 0; // the block being filled, when there is one
    std::size_t used_ = 0;    // bytes used in it
};
