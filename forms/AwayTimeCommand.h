#pragma once
// Giving back the time an activity was timed while the user was away, as one step of undo. It works by
// differences, so that undoing it later keeps the ticks that came since. Each way writes the day record file.
#include <vector>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"
#include "platform/AwayWatch.h"

class AwayTimeCommand : public DataCommand, public UndoStepTargets
{
public:
    AwayTimeCommand(UndoableData& data, std::vector<AwayCredit> credits);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;

private:
    // Changes each credited record's time by `change` of it, never below zero; returns the changes made.
    std::vector<TDateTime> Shift(const std::vector<TDateTime>& changes);

    std::vector<AwayCredit> credits_;
    // What each record actually gave back, which is less than its credit when it was corrected below it.
    std::vector<TDateTime> taken_;
};
