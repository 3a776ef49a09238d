#pragma once
// The rows of a report kept for a later export, compactly: a description once for all rows that share it, and the
// notes end to end in blocks, so that keeping a decade's rows costs no allocation per row and growing copies
// nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/BlockArray.h"
#include "report/ReportRows.h"
#include "report/TextBlocks.h"

class ReportRowTable
{
public:
    void Add(const ReportRow& row);
    // Empties the table; it keeps its memory for the rows of the next report.
    void Clear();
    // Gives back the memory that a larger report before left unused.
    void ReleaseSpare();

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    ReportRow Row(std::size_t index) const;
    // A copy of every row, in the order they were added.
    std::vector<ReportRow> Rows() const;

    // Every row's day, times and the number of its description, in order, without copying a text: for readers of
    // every row of a long report. Rows of one key share a description number unless their descriptions differ.
    template <typename Visit> void ForEachTime(Visit&& visit) const
    {
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            const Entry& entry = rows_[index];
            visit(entry.date, entry.actual, entry.rounded, entry.description);
        }
    }
    std::size_t DescriptionCount() const { return descriptions_.size(); }
    const std::string& Description(uint32_t number) const { return descriptions_[number]; }

private:
    struct Entry
    {
        double date;
        double actual;
        double rounded;
        TActivityKey actNum;
        const char* note; // in notes_
        uint32_t noteLength;
        uint32_t description; // index into descriptions_
    };
    BlockArray<Entry> rows_;
    std::vector<std::string> descriptions_;
    // The description last kept for each key, found by where the key's shared text lies: an open table probed in
    // order, a power of two in size and never more than half full, as a report meets only its catalogue's keys.
    struct KeySlot
    {
        const std::string* key;
        uint32_t description;
    };
    std::vector<KeySlot> keySlots_;
    std::size_t keysHeld_ = 0;
    KeySlot& SlotOf(const std::string* key);
    TextBlocks notes_;
};
