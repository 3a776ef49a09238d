#pragma once
// What an undo step changes, so that a merge that took one of those day records or activities from another
// computer's copy of the data files can drop the step: undoing it would take back the other computer's work.
#include <QUndoStack>

struct MergeReport;

class UndoStepTargets
{
public:
    virtual ~UndoStepTargets() = default;
    // Whether the merge took in a record or an activity this step changes.
    virtual bool TouchedBy(const MergeReport& report) const = 0;
    // A dropped step's undo and redo do nothing; the stack lets go of it when it reaches it.
    bool Dropped() const { return dropped_; }
    void Drop() { dropped_ = true; }

private:
    bool dropped_ = false;
};

// Drops the steps of the stack that the merge touched, on either side of the current index. The steps between
// them stay and can be undone and redone as before.
void DropTouchedUndoSteps(QUndoStack& stack, const MergeReport& report);

// Undo and redo that pass over steps dropped meanwhile, so that each press takes back or makes again a step that
// is still there.
void UndoKeepingMerged(QUndoStack& stack);
void RedoKeepingMerged(QUndoStack& stack);
