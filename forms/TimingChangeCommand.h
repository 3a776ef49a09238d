#pragma once
// A start or a stop asked for from outside the window (the command line, a script, a panel), as one step of undo.
// Undoing it puts back what was timed before, as though the change had never been made: the time the started
// activity gained since goes back to the one that ran before, and the time since a stop goes to the activity that
// was stopped. Redoing it makes the change again from that moment on.
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/UndoStepTargets.h"
#include "platform/TDateTime.h"

class RunningActivity;

// What the command needs from the window: starting an activity of a day as a click on its row does, and stopping.
struct TimingSteps
{
    std::function<void(int32_t day, const std::string& actNum)> start;
    std::function<void()> stop;
};

// Which activity runs, if any.
struct TimingState
{
    bool running = false;
    int32_t day = 0;
    std::string actNum;

    static TimingState Of(const RunningActivity& running);
    bool operator==(const TimingState&) const = default;
};

class TimingChangeCommand : public QUndoCommand, public UndoStepTargets
{
public:
    // The change from `before` to the state the running activity is in now has been made already; the command
    // only keeps it for undo. `caption` names it in the Undo and Redo items.
    TimingChangeCommand(RunningActivity* running, TimingSteps steps, TimingState before, const QString& caption);

    void undo() override;
    void redo() override;
    // Undoing moves time between the two activities' records: a merge that changed either makes the step go.
    bool TouchedBy(const MergeReport& report) const override;

private:
    void Apply(const TimingState& state);
    // Changes the running activity's time by `change`, never below zero; returns the change made.
    TDateTime Shift(TDateTime change);
    // Remembers the moment of the change and what the started activity's record held then.
    void NoteChange();

    RunningActivity* running_;
    TimingSteps steps_;
    TimingState before_;
    TimingState after_;
    TDateTime changedAt_ = 0;
    TDateTime timeAtChange_ = 0;
    bool made_ = true;
};
