#pragma once
// The rows of a report kept for a later export, compactly: a description once for all rows that share it, and the
// notes end to end in blocks, so that keeping a decade's rows costs no allocation per row and growing copies
// nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The description last kept for each key, found by where the key's shared text lies.
    std::unordered_map<const std::string*, uint32_t> descriptionOfKey_;
    TextBlocks notes_;
};
