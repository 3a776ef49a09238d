/*
 * An undo step for a description edit that applies its before or after text to the grid through
 * the shared data. It finds the activity's row again by key on every apply. Successive commands
 * from the same editing session and activity fold into one. Undo and redo do nothing once the step
 * is dropped, and the first redo is skipped because the edit is already in the grid.
 */
#include "forms/DescriptionEditCommand.h"
#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "store/DiskMerge.h"

#include <utility>

DescriptionEditCommand::DescriptionEditCommand(UndoableData& data, int editSession, int row, QString actNum,
                                               QString before, QString after)
    : DataCommand(data, UndoText::tr("description edit")), editSession_(editSession), row_(row),
      actNum_(std::move(actNum)), before_(std::move(before)), after_(std::move(after))
{}

void DescriptionEditCommand::undo()
{
    if (Dropped())
        return;
    Apply(before_);
}

void DescriptionEditCommand::redo()
{
    if (Dropped())
        return;
    // The first redo only clears the flag. Later redos write the after text again.
    if (std::exchange(applied_, false))
        return;
    Apply(after_);
}

bool DescriptionEditCommand::mergeWith(const QUndoCommand* other)
{
    // QUndoStack asks to merge only commands with equal id(), so the cast matches the type.
    const auto* next = static_cast<const DescriptionEditCommand*>(other);
    if (next->editSession_ != editSession_ || next->actNum_ != actNum_)
        return false;
    after_ = next->after_;
    // Typed and typed back: nothing left to take back.
    setObsolete(after_ == before_);
    return true;
}

void DescriptionEditCommand::Apply(const QString& description)
{
    // Rows move when others are deleted or put back; the key finds the activity's row again.
    const int row = data_.EditedRow(actNum_, row_);
    // A negative row means the activity is no longer in the grid, and nothing is written. row_
    // keeps its old hint.
    if (row < 0)
        return;
    // The found row becomes the starting hint for the next apply.
    row_ = row;
    data_.SetEditedDescription(row, description);
}

bool DescriptionEditCommand::TouchedBy(const MergeReport& report) const
{
    // The key is converted to the store's byte form before it is compared with the merge report.
    return report.TouchesActivity(BytesOfText(actNum_));
}
