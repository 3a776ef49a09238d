#include "report/ReportRowTable.h"

void ReportRowTable::Add(const ReportRow& row)
{
    // Rows of one key nearly always share its description; one that differs gets a place of its own.
    auto known = descriptionOfKey_.find(&row.actNum.str());
    if (known == descriptionOfKey_.end() || descriptions_[known->second] != row.description) {
        descriptions_.push_back(row.description);
        known = descriptionOfKey_.insert_or_assign(&row.actNum.str(), static_cast<uint32_t>(descriptions_.size() - 1))
                    .first;
    }
    rows_.push_back(Entry{row.date, row.actual, row.rounded, row.actNum, notes_.size(),
                          static_cast<uint32_t>(row.note.size()), known->second});
    notes_ += row.note;
}

void ReportRowTable::Clear()
{
    rows_.clear();
    descriptions_.clear();
    descriptionOfKey_.clear();
    notes_.clear();
}

void ReportRowTable::ReleaseSpare()
{
    if (rows_.capacity() / 4 > rows_.size())
        rows_.shrink_to_fit();
    if (notes_.capacity() / 4 > notes_.size())
        notes_.shrink_to_fit();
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
    row.note = std::string_view(notes_).substr(entry.noteOffset, entry.noteLength);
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
