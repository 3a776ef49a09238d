/*
 * Keeps one correction of an activity's time on a day as an undo step. Undo and redo each set that
 * record's time, to the time before or after, through Apply, and save the day records at once.
 */
#include "forms/TimeCorrectionCommand.h"
#include "forms/TextContexts.h"
#include "store/DiskMerge.h"

#include <utility>

TimeCorrectionCommand::TimeCorrectionCommand(UndoableData& data, int32_t day, std::string actNum, TDateTime before,
                                             TDateTime after)
    : DataCommand(data, UndoText::tr("time correction")), day_(day), actNum_(std::move(actNum)), before_(before),
      after_(after)
{}

void TimeCorrectionCommand::undo()
{
    if (Dropped())
        return;
    Apply(before_);
}

void TimeCorrectionCommand::redo()
{
    if (Dropped())
        return;
    Apply(after_);
}

void TimeCorrectionCommand::Apply(TDateTime time)
{
    // The time found now, not before_, is what the third step puts back if the save fails.
    const TDateTime was = RecordTime(day_, actNum_);
    ChangeThenSave([&] { SetRecordTime(day_, actNum_, time); }, [this] { data_.SaveRecords(); },
                   [&] { SetRecordTime(day_, actNum_, was); });
}

bool TimeCorrectionCommand::TouchedBy(const MergeReport& report) const
{
    return report.TouchesRecord(day_, actNum_);
}
