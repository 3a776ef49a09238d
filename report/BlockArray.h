#pragma once
// An array that grows in blocks, for the lines and rows of a report: growing copies nothing and what is stored
// never moves. The first blocks are small and double in size, so a short report takes little memory; from
// kLargeBlockBytes on, every block is that large. Cleared, it keeps its blocks for the next report.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "report/BlockMemory.h"

template <typename T> class BlockArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    BlockArray() = default;
    BlockArray(BlockArray&& other) noexcept : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0))
    {
        other.blocks_.clear();
    }
    BlockArray& operator=(BlockArray&& other) noexcept
    {
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void push_back(const T& value)
    {
        const Place place = PlaceOf(size_);
        if (place.block == blocks_.size())
            blocks_.push_back(AllocateBlock(Capacity(place.block) * sizeof(T)));
        std::memcpy(blocks_[place.block].get() + place.offset * sizeof(T), &value, sizeof(T));
        ++size_;
    }

    const T& operator[](std::size_t index) const
    {
        const Place place = PlaceOf(index);
        return *std::launder(reinterpret_cast<const T*>(blocks_[place.block].get() + place.offset * sizeof(T)));
    }

    // Empties the array; its blocks stay for what is added next.
    void Clear() { size_ = 0; }

    // Gives back the blocks that hold nothing.
    void ReleaseSpare()
    {
        const std::size_t used = size_ == 0 ? 0 : PlaceOf(size_ - 1).block + 1;
        if (blocks_.size() > used)
            blocks_.resize(used);
    }

private:
    // Elements in the first block, a power of two: about 16 KiB.
    static constexpr std::size_t kFirst = std::bit_floor(std::max<std::size_t>(1, (std::size_t{16} << 10) / sizeof(T)));
    // How many blocks double in size before they reach kLargeBlockBytes.
    static constexpr unsigned kDoublings = [] {
        unsigned doublings = 0;
        while ((kFirst << doublings) * sizeof(T) < kLargeBlockBytes)
            ++doublings;
        return doublings;
    }();
    static constexpr std::size_t kLarge = kFirst << kDoublings;
    static constexpr std::size_t kInDoublingBlocks = kFirst * ((std::size_t{1} << kDoublings) - 1);

    struct Place
    {
        std::size_t block;
        std::size_t offset;
    };

    static std::size_t Capacity(std::size_t block) { return block < kDoublings ? kFirst << block : kLarge; }

    static Place PlaceOf(std::size_t index)
    {
        if (index < kInDoublingBlocks) {
            const std::size_t block = static_cast<std::size_t>(std::bit_width(index / kFirst + 1)) - 1;
            return {block, index - kFirst * ((std::size_t{1} << block) - 1)};
        }
        const std::size_t beyond = index - kInDoublingBlocks;
        return {kDoublings + beyond / kLarge, beyond % kLarge};
    }

    std::vector<BlockMemory> blocks_;
    std::size_t size_ = 0;
};
