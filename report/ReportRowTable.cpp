/*
 * Stores each added row as a fixed Entry in rows_, with its note copied end to end into notes_ and
 * its description as an index into descriptions_, found through the address of the key's text. Row
 * and Rows rebuild full ReportRow values from these pieces, copying the texts back out.
 */
#include "report/ReportRowTable.h"

void ReportRowTable::Add(const ReportRow& row)
{
    // Rows of one key nearly always share its description; one that differs gets a place of its own.
    auto known = descriptionOfKey_.find(&row.actNum.str());
    // A key points at the description it was last given, so alternating texts append again: key A
    // with x, x, y, x keeps x at 0, y at 1 and x once more at 2.
    if (known == descriptionOfKey_.end() || descriptions_[known->second] != row.description) {
        descriptions_.push_back(row.description);
        known = descriptionOfKey_.insert_or_assign(&row.actNum.str(), static_cast<uint32_t>(descriptions_.size() - 1))
                    .first;
    }
    const std::string_view note = notes_.Keep(row.note);
    rows_.push_back(Entry{row.date, row.actual, row.rounded, row.actNum, note.data(),
                          static_cast<uint32_t>(note.size()), known->second});
}

void ReportRowTable::Clear()
{
    rows_.Clear();
    descriptions_.clear();
    descriptionOfKey_.clear();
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
