#include "forms/TimingChangeCommand.h"

#include <algorithm>
#include <utility>

#include "forms/RunningActivity.h"
#include "platform/Clock.h"

TimingState TimingState::Of(const RunningActivity& running)
{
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
    // The time only moves while the change still stands; after other starts and stops it is theirs.
    TDateTime gained = 0;
    if (TimingState::Of(*running_) == after_) {
        if (after_.running) {
            const TDateTime since = running_->Time() - timeAtChange_;
            if (since > 0)
                gained = -steps_.shiftTime(after_.day, after_.actNum, -since);
        } else {
            gained = std::max<TDateTime>(Clock::Now() - changedAt_, 0);
        }
    }
    Apply(before_);
    if (before_.running && gained > 0)
        steps_.shiftTime(before_.day, before_.actNum, gained);
}

void TimingChangeCommand::redo()
{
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
