#pragma once
// Deleting an activity's row from the grid of the "Activities" page, as one step of undo. Like the deletion itself,
// it changes the grid only; "Save descriptions" writes it. Undo puts the row back where it was.
#include <QString>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"

class ActivityDeletionCommand : public DataCommand, public UndoStepTargets
{
public:
    ActivityDeletionCommand(UndoableData& data, int row, QString actNum, QString description);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;

private:
    int row_;
    QString actNum_;
    QString description_;
};
