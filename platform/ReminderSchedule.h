#pragma once
// When to remind the user of the timer: that nothing has been timed for a while at the desk, or that one activity
// has run for long without a break.
//
// "Nothing is timed" counts the time since timing last stopped (or the program started); locked time does not
// count. It repeats a whole period after each reminder. "Long run" counts from the moment the activity started and
// asks again a whole period after each reminder. No reminder is due while the screen is locked.
//
// All times are TDateTime values from the program's clock; the caller passes "now", so tests pin it.
#include <cstdint>
#include <optional>

#include "platform/TDateTime.h"

enum class Reminder
{
    None,
    NothingTimed,
    LongRun,
};

class ReminderSchedule
{
public:
    // 0 or less switches a reminder off.
    void SetNothingTimedMinutes(int32_t minutes) { nothingTimedMinutes_ = minutes; }
    void SetLongRunHours(int32_t hours) { longRunHours_ = hours; }

    // Timing started (also the same activity anew) or stopped at `now`; either starts its count again.
    void TimingChanged(TDateTime now, bool running);
    // The screen was locked or unlocked at `now`.
    void LockChanged(TDateTime now, bool locked);
    // The reminder due at `now`, if any.
    Reminder Due(TDateTime now) const;
    // The next moment a reminder falls due; nothing while none can (locked, or the running one's reminder is off).
    std::optional<TDateTime> NextDue() const;
    // The due reminder was shown at `now`, or found the user away: it asks again a whole period later.
    void Postpone(TDateTime now);
    bool Running() const { return running_; }

private:
    int64_t PeriodMilliseconds() const;

    int32_t nothingTimedMinutes_ = 15;
    int32_t longRunHours_ = 4;
    bool running_ = false;
    bool locked_ = false;
    // Where the current count began, moved on by locked time while nothing runs.
    TDateTime countFrom_ = 0;
    TDateTime lockedAt_ = 0;
};
