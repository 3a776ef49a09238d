#pragma once
// One number per record, most of them 0: only the others are kept, in record order, with a bit per record saying
// which records have one. Most day records have no note, and every day is seeded with a record of no time for
// each activity, so a column of note hashes or times costs those records a bit and a half each rather than four
// bytes. A value is found without a search: the bits of one word are counted, the words before it are counted
// ahead.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Value> class SparseColumn
{
public:
    std::size_t size() const { return size_; }

    void Clear()
    {
        bits_ = {};
        setBefore_ = {};
        values_ = {};
        size_ = 0;
    }

    // Room for `count` records, `nonZero` of them with a value, so that a column built at once takes no more.
    void Reserve(std::size_t count, std::size_t nonZero)
    {
        const std::size_t words = (count + 63) / 64;
        bits_.reserve(words);
        setBefore_.reserve(words);
        values_.reserve(nonZero);
    }

    void PushBack(Value value)
    {
        if (size_ % 64 == 0) {
            bits_.push_back(0);
            setBefore_.push_back(static_cast<uint32_t>(values_.size()));
        }
        if (value != Value{}) {
            bits_.back() |= uint64_t{1} << (size_ % 64);
            values_.push_back(value);
        }
        ++size_;
    }

    Value operator[](std::size_t index) const
    {
        const uint64_t bit = uint64_t{1} << (index % 64);
        const uint64_t word = bits_[index / 64];
        return (word & bit) != 0 ? values_[Rank(index)] : Value{};
    }

    // A record's value changes: a value that comes or goes moves the later ones by one.
    void Set(std::size_t index, Value value)
    {
        const std::size_t word = index / 64;
        const uint64_t bit = uint64_t{1} << (index % 64);
        const bool had = (bits_[word] & bit) != 0;
        const bool has = value != Value{};
        const std::size_t at = Rank(index);
        if (had && has) {
            values_[at] = value;
            return;
        }
        if (had == has)
            return;
        if (has) {
            values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(at), value);
            bits_[word] |= bit;
        } else {
            values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(at));
            bits_[word] &= ~bit;
        }
        for (std::size_t later = word + 1; later < setBefore_.size(); ++later)
            setBefore_[later] += has ? 1u : ~0u;
    }

private:
    // The count of records before `index` that have a value.
    std::size_t Rank(std::size_t index) const
    {
        const uint64_t below = (uint64_t{1} << (index % 64)) - 1;
        return setBefore_[index / 64] + static_cast<std::size_t>(std::popcount(bits_[index / 64] & below));
    }

    std::vector<uint64_t> bits_;
    // How many records of the words before each word have a value.
    std::vector<uint32_t> setBefore_;
    std::vector<Value> values_;
    std::size_t size_ = 0;
};
