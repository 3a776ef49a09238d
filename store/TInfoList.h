#pragma once
// The day records in file order, with an index from day to records so that a day's rows are found without
// walking every record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/AInfo.h"

class TInfoList
{
public:
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const AInfo& operator[](std::size_t index) const { return records_[index]; }
    std::vector<AInfo>::const_iterator begin() const { return records_.begin(); }
    std::vector<AInfo>::const_iterator end() const { return records_.end(); }

    void Add(AInfo info);
    // Takes over a whole list of records at once, in their order.
    void Assign(std::vector<AInfo>&& records);
    // Hands over the records and leaves the list empty.
    std::vector<AInfo> Release();
    void Clear();
    void Reserve(std::size_t count);

    // Positions of the records of a day, in list order.
    const std::vector<std::size_t>& IndicesOfDay(int32_t day) const;

    // Changes a record's time and note; its day and key never change.
    void SetTimeAndNote(std::size_t index, double timeSpend, const std::string& note);

private:
    std::vector<AInfo> records_;
    std::unordered_map<int32_t, std::vector<std::size_t>> byDay_;
};
