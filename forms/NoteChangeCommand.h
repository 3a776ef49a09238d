#pragma once
// A change of an activity's note on a day, as one step of undo. Like the change itself, it reaches the day record
// file with the next save.
#include <QString>
#include <cstdint>
#include <string>

#include "forms/DataCommand.h"
#include "forms/UndoStepTargets.h"

class NoteChangeCommand : public DataCommand, public UndoStepTargets
{
public:
    // The first redo makes the change without touching the note box, which holds what the user typed.
    NoteChangeCommand(UndoableData& data, int32_t day, std::string actNum, QString before, QString after);

    void undo() override;
    void redo() override;
    bool TouchedBy(const MergeReport& report) const override;

private:
    void Apply(const QString& note, DataChange change);

    int32_t day_;
    std::string actNum_;
    QString before_;
    QString after_;
    bool typed_ = true;
};
