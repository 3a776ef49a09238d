#pragma once
// A correction of an activity's time on a day, as one step of undo. Each way writes the day record file at once,
// as the correction itself does.
#include <cstdint>
#include <string>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"

class TimeCorrectionCommand : public DataCommand, public UndoStepTargets
{
public:
    TimeCorrectionCommand(UndoableData& data, int32_t day, std::string actNum, TDateTime before, TDateTime after);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;

private:
    void Apply(TDateTime time);

    int32_t day_;
    std::string actNum_;
    TDateTime before_;
    TDateTime after_;
};
