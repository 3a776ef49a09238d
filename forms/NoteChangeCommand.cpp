/*
 * Undoes and redoes one change of an activity's note by writing the before or after text into that
 * day's record, then telling the data which kind of change to show. Once the step is dropped, undo
 * and redo do nothing.
 */
#include "forms/NoteChangeCommand.h"

#include <utility>

#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "store/DiskMerge.h"

NoteChangeCommand::NoteChangeCommand(UndoableData& data, int32_t day, std::string actNum, QString before, QString after)
    : DataCommand(data, UndoText::tr("note change")), day_(day), actNum_(std::move(actNum)), before_(std::move(before)),
      after_(std::move(after))
{}

void NoteChangeCommand::undo()
{
    if (Dropped())
        return;
    Apply(before_, DataChange::RecordNote);
}

void NoteChangeCommand::redo()
{
    if (Dropped())
        return;
    // Only the first redo, run when the step is pushed, reports a typed note; every later redo
    // reports a record note.
    Apply(after_, std::exchange(typed_, false) ? DataChange::TypedNote : DataChange::RecordNote);
}

void NoteChangeCommand::Apply(const QString& note, DataChange change)
{
    // The record keeps its time.
    if (const AInfo* record = data_.Record(day_, actNum_))
        data_.WriteRecord(day_, actNum_, BytesOfText(note), record->TimeSpend);
    data_.ShowChange(change, day_, actNum_);
}

bool NoteChangeCommand::TouchedBy(const MergeReport& report) const
{
    return report.TouchesRecord(day_, actNum_);
}
