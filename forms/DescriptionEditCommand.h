#pragma once
// An edit of an activity's description in the grid of the "Activities" page, as one step of undo: everything typed
// into one cell between opening and closing its editor. Like the edit itself, it changes the grid only; "Save
// descriptions" writes it.
#include <QString>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"

class DescriptionEditCommand : public DataCommand, public UndoStepTargets
{
public:
    // The edit has already been made in the grid when the command is pushed: the first redo does nothing.
    DescriptionEditCommand(UndoableData& data, int editSession, int row, QString actNum, QString before, QString after);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    static constexpr int Id = 1501;

private:
    void Apply(const QString& description);

    int editSession_;
    int row_;
    QString actNum_;
    QString before_;
    QString after_;
    bool applied_ = true;
};
