/*
 * Undo step for removing an activity's grid row; it keeps the row index and text so that undo can
 * reinsert the row.
 */
#include "forms/ActivityDeletionCommand.h"
#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "store/DiskMerge.h"

#include <algorithm>
#include <utility>

ActivityDeletionCommand::ActivityDeletionCommand(UndoableData& data, int row, QString actNum, QString description)
    : DataCommand(data, UndoText::tr("deletion of \u201c%1\u201d").arg(description)), row_(row),
      actNum_(std::move(actNum)), description_(std::move(description))
{}

void ActivityDeletionCommand::undo()
{
    if (Dropped())
        return;
    // A refill of the grid since the deletion may have brought the row back already.
    if (data_.EditedRow(actNum_, row_) >= 0)
        return;
    // Clamped to the current row count, so a shorter grid still gets the row, placed at its end.
    data_.InsertEditedRow(std::min(row_, data_.EditedRowCount()), actNum_, description_);
}

void ActivityDeletionCommand::redo()
{
    if (Dropped())
        return;
    // Looks up the row using the remembered index as a hint; a row already gone leaves nothing to
    // do.
    const int row = data_.EditedRow(actNum_, row_);
    if (row < 0)
        return;
    // Keeps the row's actual index, which undo then reinserts at.
    row_ = row;
    data_.RemoveEditedRow(row);
}

bool ActivityDeletionCommand::TouchedBy(const MergeReport& report) const
{
    return report.TouchesActivity(BytesOfText(actNum_));
}
