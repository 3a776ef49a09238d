#pragma once
// The day records in file order, with an index from day to records so that a day's rows are found without
// walking every record. The index keeps runs of positions: a day's records mostly follow each other in the file,
// so a day costs the index one run, whatever its number of records. A large file is read in two parts at once;
// the list then keeps the records of the two parts where they were made, one after the other, rather than move
// a million of them.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/AInfo.h"

// The positions of one day's records, in list order.
class TDayIndices
{
public:
    struct Run
    {
        uint32_t first;
        uint32_t count;
    };

    class iterator
    {
    public:
        using value_type = std::size_t;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const Run* run, uint32_t offset) : run_(run), offset_(offset) {}
        std::size_t operator*() const { return std::size_t{run_->first} + offset_; }
        iterator& operator++()
        {
            if (++offset_ == run_->count) {
                ++run_;
                offset_ = 0;
            }
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        const Run* run_ = nullptr;
        uint32_t offset_ = 0;
    };

    TDayIndices() = default;
    TDayIndices(const Run* runs, std::size_t count) : runs_(runs), count_(count) {}
    iterator begin() const { return {runs_, 0}; }
    iterator end() const { return {runs_ + count_, 0}; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const;

private:
    const Run* runs_ = nullptr;
    std::size_t count_ = 0;
};

class TInfoList
{
public:
    // Walks the records in list order, across both parts.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = const AInfo*;
        using reference = const AInfo&;
        const_iterator() = default;
        const_iterator(const AInfo* at, const AInfo* partEnd, const AInfo* nextPart, const AInfo* nextPartEnd)
            : at_(at), partEnd_(partEnd), nextPart_(nextPart), nextPartEnd_(nextPartEnd)
        {}
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        const_iterator& operator++()
        {
            if (++at_ == partEnd_ && nextPart_ != nextPartEnd_) {
                at_ = nextPart_;
                partEnd_ = nextPartEnd_;
                nextPart_ = nextPartEnd_ = nullptr;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const AInfo* at_ = nullptr;
        const AInfo* partEnd_ = nullptr;
        const AInfo* nextPart_ = nullptr;
        const AInfo* nextPartEnd_ = nullptr;
    };

    std::size_t size() const { return records_.size() + later_.size(); }
    bool empty() const { return records_.empty() && later_.empty(); }
    const AInfo& operator[](std::size_t index) const
    {
        return index < records_.size() ? records_[index] : later_[index - records_.size()];
    }
    const_iterator begin() const;
    const_iterator end() const;

    void Add(AInfo info);
    // Takes over a whole list of records at once, in their order.
    void Assign(std::vector<AInfo>&& records);
    // The same, with the days of the records already known as runs of one day in list order (day, count), so
    // that the records need no pass of their own. The counts add up to the records'. `later` are records that
    // follow `records`, kept where they are.
    void Assign(std::vector<AInfo>&& records, const std::vector<std::pair<int32_t, uint32_t>>& dayRuns,
                std::vector<AInfo>&& later = {});
    // Hands over the records, in one block, and leaves the list empty.
    std::vector<AInfo> Release();
    void Clear();
    void Reserve(std::size_t count);

    // Positions of the records of a day, in list order. Valid until the list changes.
    TDayIndices IndicesOfDay(int32_t day) const;

    // Changes a record's time and note; its day and key never change.
    void SetTimeAndNote(std::size_t index, double timeSpend, const std::string& note);

private:
    void Index(std::size_t position);
    // The part that grows when a record is added.
    std::vector<AInfo>& LastPart() { return later_.empty() ? records_ : later_; }

    std::vector<AInfo> records_;
    // The records after records_ when the list was read in two parts; empty otherwise.
    std::vector<AInfo> later_;
    std::unordered_map<int32_t, std::vector<TDayIndices::Run>> byDay_;
};
