/*
 * Gives undo steps that change data their shared helpers. ChangeThenSave runs a change and then
 * its save, and if either throws it takes the change back and rethrows. RecordTime and
 * SetRecordTime read and write a record's time, and use the running activity instead when it is
 * the one being timed.
 */
#include "forms/DataCommand.h"

#include "forms/RunningActivity.h"

void DataCommand::ChangeThenSave(const std::function<void()>& change, const std::function<void()>& save,
                                 const std::function<void()>& takeBack)
{
    try {
        change();
        save();
    } catch (...) {
        // takeBack also runs when the change itself threw partway through, so it has to cope with
        // a half-made change. The rethrow passes the original exception on.
        takeBack();
        throw;
    }
}

TDateTime DataCommand::RecordTime(int32_t day, const std::string& actNum) const
{
    if (data_.TimedActivity().Is(day, actNum))
        return data_.TimedActivity().Time();
    const AInfo* record = data_.Record(day, actNum);
    return record ? record->TimeSpend : 0;
}

void DataCommand::SetRecordTime(int32_t day, const std::string& actNum, TDateTime time)
{
    if (data_.TimedActivity().Is(day, actNum)) {
        data_.TimedActivity().SetTime(time);
        return;
    }
    const AInfo* record = data_.Record(day, actNum);
    // If the activity is not running and the day has no record for it, nothing is written and
    // nothing is shown.
    if (!record)
        return;
    // The stored note is written back unchanged, so only the time changes.
    data_.WriteRecord(day, actNum, record->Note, time);
    data_.ShowChange(DataChange::RecordTime, day, actNum);
}
