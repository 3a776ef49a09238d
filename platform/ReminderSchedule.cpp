/*
 * Decides when a reminder is due from one count start, countFrom_, and a period that depends on
 * whether timing runs. Timing changes and Postpone restart the count, and an unlock pushes it on
 * by the locked time while nothing runs. Due and NextDue compare in whole milliseconds, so a
 * moment exactly one period after the count start is already due.
 */
#include "platform/ReminderSchedule.h"

#include <cmath>

#include "platform/AsciiText.h"

namespace {
int64_t Milliseconds(TDateTime moment)
{
    return std::llround(moment * static_cast<double>(MsPerDay));
}
} // namespace

void ReminderSchedule::TimingChanged(TDateTime now, bool running)
{
    running_ = running;
    countFrom_ = now;
    // Restarting the count while locked also restarts the locked span, so the later unlock adds
    // only time locked after the new countFrom_.
    if (locked_)
        lockedAt_ = now;
}

void ReminderSchedule::LockChanged(TDateTime now, bool locked)
{
    if (locked == locked_)
        return;
    locked_ = locked;
    if (locked)
        lockedAt_ = now;
    else if (!running_)
        countFrom_ += now - lockedAt_; // the count stood still while the screen was locked
}

int64_t ReminderSchedule::PeriodMilliseconds() const
{
    return running_ ? int64_t{longRunHours_} * 3600000 : int64_t{nothingTimedMinutes_} * 60000;
}

std::optional<TDateTime> ReminderSchedule::NextDue() const
{
    if (locked_ || PeriodMilliseconds() <= 0)
        return std::nullopt;
    return static_cast<double>(Milliseconds(countFrom_) + PeriodMilliseconds()) / static_cast<double>(MsPerDay);
}

Reminder ReminderSchedule::Due(TDateTime now) const
{
    if (locked_ || PeriodMilliseconds() <= 0 || Milliseconds(now) < Milliseconds(countFrom_) + PeriodMilliseconds())
        return Reminder::None;
    return running_ ? Reminder::LongRun : Reminder::NothingTimed;
}

void ReminderSchedule::Postpone(TDateTime now)
{
    countFrom_ = now;
}
