/*
 * Keeps a start or stop made from outside the window as an undo step. The constructor notes the
 * moment and the started record's time. Undo measures the time gained since then, taking it off
 * the started activity or counting it from the stop. It then restores the former state through the
 * window's steps and adds that time to the activity that ran before.
 */
#include "forms/TimingChangeCommand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/RunningActivity.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "store/DiskMerge.h"

TimingState TimingState::Of(const RunningActivity& running)
{
    // Every stopped state is this default one, so any two stopped states compare equal.
    if (!running.IsRunning())
        return {};
    return {true, running.Day(), running.ActNum()};
}

TimingChangeCommand::TimingChangeCommand(RunningActivity* running, TimingSteps steps, TimingState before,
                                         const QString& caption)
    : QUndoCommand(caption), running_(running), steps_(std::move(steps)), before_(std::move(before)),
      after_(TimingState::Of(*running))
{
    NoteChange();
}

void TimingChangeCommand::NoteChange()
{
    changedAt_ = Clock::Now();
    timeAtChange_ = after_.running ? running_->Time() : 0;
}

void TimingChangeCommand::undo()
{
    if (Dropped())
        return;
    // The time only moves while the change still stands; after other starts and stops it is theirs.
    TDateTime gained = 0;
    if (TimingState::Of(*running_) == after_) {
        if (after_.running) {
            const TDateTime since = running_->Time() - timeAtChange_;
            // For example, the started record held 0.1 day at the change and holds 0.12 now, so
            // 0.02 is taken off; gained holds what Shift really removed.
            if (since > 0)
                gained = -Shift(-since);
        } else {
            gained = std::max<TDateTime>(Clock::Now() - changedAt_, 0);
        }
    }
    Apply(before_);
    if (before_.running && gained > 0 && TimingState::Of(*running_) == before_)
        Shift(gained);
}

TDateTime TimingChangeCommand::Shift(TDateTime change)
{
    // Kept to the whole millisecond, as every time the running activity adds up.
    const int64_t before = std::llround(running_->Time() * static_cast<double>(MsPerDay));
    // Clamped at zero ms: taking 0.6 day from 0.5 leaves 0, and -0.5 is returned.
    const int64_t after = std::max<int64_t>(before + std::llround(change * static_cast<double>(MsPerDay)), 0);
    running_->SetTime(static_cast<double>(after) / static_cast<double>(MsPerDay));
    return static_cast<double>(after - before) / static_cast<double>(MsPerDay);
}

void TimingChangeCommand::redo()
{
    if (Dropped())
        return;
    // The first redo is the push: the change is made already.
    if (std::exchange(made_, false))
        return;
    Apply(after_);
    NoteChange();
}

void TimingChangeCommand::Apply(const TimingState& state)
{
    if (state.running)
        steps_.start(state.day, state.actNum);
    else
        steps_.stop();
}

bool TimingChangeCommand::TouchedBy(const MergeReport& report) const
{
    const auto touches = [&report](const TimingState& state) {
        // A stopped side names no record, so only a running side can be touched.
        return state.running && report.TouchesRecord(state.day, state.actNum);
    };
    return touches(before_) || touches(after_);
}
