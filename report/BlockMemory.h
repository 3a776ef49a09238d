#pragma once
// The memory of the blocks that a report's lines and rows grow in.
#include <cstddef>
#include <cstdlib>
#include <memory>

struct FreeBlock
{
    void operator()(std::byte* block) const { std::free(block); }
};
using BlockMemory = std::unique_ptr<std::byte[], FreeBlock>;

// The size that blocks grow to: large enough that a decade's report takes a few dozen, small enough that the last,
// partly filled one wastes little.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// Uninitialised memory for bytes (at least one), aligned for any type; throws std::bad_alloc when there is none.
BlockMemory AllocateBlock(std::size_t bytes);
