#include "report/ReportRowTable.h"

#include <algorithm>
#include <cstdint>

void ReportRowTable::Add(const ReportRow& row)
{
    // Rows of one key nearly always share its description; one that differs gets a place of its own.
    KeySlot& slot = SlotOf(&row.actNum.str());
    if (!slot.key || descriptions_[slot.description] != row.description) {
        if (!slot.key)
            ++keysHeld_;
        slot = KeySlot{&row.actNum.str(), static_cast<uint32_t>(descriptions_.size())};
        descriptions_.push_back(row.description);
    }
    const uint32_t description = slot.description;
    const std::string_view note = notes_.Keep(row.note);
    rows_.push_back(Entry{row.date, row.actual, row.rounded, row.actNum, note.data(),
                          static_cast<uint32_t>(note.size()), description});
}

ReportRowTable::KeySlot& ReportRowTable::SlotOf(const std::string* key)
{
    if ((keysHeld_ + 1) * 2 > keySlots_.size()) {
        // Grown before it is half full, so that every probe ends at an empty slot soon.
        std::vector<KeySlot> held(std::max<std::size_t>(64, keySlots_.size() * 2), KeySlot{nullptr, 0});
        std::swap(held, keySlots_);
        for (const KeySlot& slot : held)
            if (slot.key)
                SlotOf(slot.key) = slot;
    }
    const std::size_t mask = keySlots_.size() - 1;
    std::size_t index =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15u >> 32) & mask;
    while (keySlots_[index].key && keySlots_[index].key != key)
        index = (index + 1) & mask;
    return keySlots_[index];
}

void ReportRowTable::Clear()
{
    rows_.Clear();
    descriptions_.clear();
    std::fill(keySlots_.begin(), keySlots_.end(), KeySlot{nullptr, 0});
    keysHeld_ = 0;
    notes_.Clear();
}

void ReportRowTable::ReleaseSpare()
{
    rows_.ReleaseSpare();
    notes_.ReleaseSpare();
}

ReportRow ReportRowTable::Row(std::size_t index) const
{
    const Entry& entry = rows_[index];
    ReportRow row;
    row.date = entry.date;
    row.actNum = entry.actNum;
    row.description = descriptions_[entry.description];
    row.actual = entry.actual;
    row.rounded = entry.rounded;
    row.note = std::string_view(entry.note, entry.noteLength);
    return row;
}

std::vector<ReportRow> ReportRowTable::Rows() const
{
    std::vector<ReportRow> rows;
    rows.reserve(rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index)
        rows.push_back(Row(index));
    return rows;
}
