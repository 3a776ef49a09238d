#include "forms/ActivityDeletionCommand.h"

#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "forms/MainWindow.h"

ActivityDeletionCommand::ActivityDeletionCommand(MainWindow* window, int row, QString actNum, QString description)
    : QUndoCommand(QStringLiteral("deletion of \u201c%1\u201d").arg(description)), window_(window), row_(row),
      actNum_(std::move(actNum)), description_(std::move(description))
{}

void ActivityDeletionCommand::undo()
{
    // A refill of the grid since the deletion may have brought the row back already.
    if (window_->ActivityGridRow(actNum_, row_) >= 0)
        return;
    window_->InsertGridRow(std::min(row_, window_->tbshtActivities->strgrdActDesc->rowCount()), actNum_, description_);
}

void ActivityDeletionCommand::redo()
{
    const int row = window_->ActivityGridRow(actNum_, row_);
    if (row < 0)
        return;
    row_ = row;
    window_->tbshtActivities->strgrdActDesc->removeRow(row);
}
