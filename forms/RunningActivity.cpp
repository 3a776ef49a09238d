/*
 * Times one activity and credits its time to that day's record in the store, through UpdateInfo,
 * keeping its own copy in time_ for when the day has no such record. Start takes the record's
 * current time, Tick adds an interval rounded to whole milliseconds, and SetTime replaces the time
 * outright. Time always prefers the record over the copy, so changes made to the record elsewhere
 * show up here.
 */
#include "forms/RunningActivity.h"

#include <cmath>

#include "platform/AsciiText.h"
#include "store/StoreState.h"

namespace {

// Times are kept to the whole millisecond, so that ten thousand ticks add up to exactly what they stand for.
TDateTime WholeMilliseconds(TDateTime time)
{
    // Converted to milliseconds, rounded to the nearest whole one and converted back, so
    // floating-point remainders do not pile up over many ticks.
    return std::round(time * static_cast<double>(MsPerDay)) / static_cast<double>(MsPerDay);
}

} // namespace

RunningActivity::RunningActivity(QObject* parent) : QObject(parent) {}

void RunningActivity::Start(int32_t day, const std::string& actNum, const std::string& description, TDateTime now)
{
    running_ = true;
    day_ = day;
    actNum_ = actNum;
    description_ = description;
    since_ = now;
    const AInfo* record = FindInfo(day_, actNum_);
    // When the day has no record of the activity, the time starts from zero.
    time_ = record ? record->TimeSpend : 0;
    emit StateChanged();
}

void RunningActivity::Stop(TDateTime now)
{
    if (!running_)
        return;
    running_ = false;
    since_ = now;
    emit StateChanged();
}

bool RunningActivity::Tick(TDateTime interval)
{
    if (!running_)
        return false;
    // Read from the record, not from time_, so each tick builds on any change made to the record
    // meanwhile.
    const TDateTime before = Time();
    WriteTime(WholeMilliseconds(before + interval));
    emit TimeChanged(time_, interval);
    return true;
}

void RunningActivity::SetTime(TDateTime time)
{
    if (!HasActivity())
        return;
    const TDateTime before = Time();
    WriteTime(time);
    // The difference is negative when a correction lowers the time.
    emit TimeChanged(time_, time_ - before);
}

TDateTime RunningActivity::Time() const
{
    const AInfo* record = FindInfo(day_, actNum_);
    return record ? record->TimeSpend : time_;
}

void RunningActivity::WriteTime(TDateTime time)
{
    time_ = time;
    // When the record is missing, only the local copy takes the new time.
    if (const AInfo* record = FindInfo(day_, actNum_))
        UpdateInfo(day_, actNum_, record->Note, time_);
}
