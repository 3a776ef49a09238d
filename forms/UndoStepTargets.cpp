#include "forms/UndoStepTargets.h"

#include "forms/UndoSteps.h"
#include "store/DiskMerge.h"

namespace {

// A step marked obsolete is taken off the stack by the next undo or redo that reaches it, without running it.
// Those next to the current index are taken off at once, so that the menu names a step that is still there.
void TakeOffDroppedNeighbours(QUndoStack& stack)
{
    while (stack.index() > 0 && stack.command(stack.index() - 1)->isObsolete())
        stack.undo();
    while (stack.index() < stack.count() && stack.command(stack.index())->isObsolete())
        stack.redo();
}

} // namespace

void DropTouchedUndoSteps(QUndoStack& stack, const MergeReport& report)
{
    bool dropped = false;
    for (int i = 0; i < stack.count(); ++i) {
        // QUndoStack hands out its steps read-only; marking one obsolete is how the stack itself lets go of it.
        auto* step = const_cast<QUndoCommand*>(stack.command(i));
        auto* targets = dynamic_cast<UndoStepTargets*>(step);
        if (targets && targets->TouchedBy(report)) {
            targets->Drop();
            step->setObsolete(true);
            dropped = true;
        }
    }
    if (dropped)
        TakeOffDroppedNeighbours(stack);
}

void UndoKeepingMerged(QUndoStack& stack)
{
    TakeOffDroppedNeighbours(stack);
    UndoStep(stack);
    TakeOffDroppedNeighbours(stack);
}

void RedoKeepingMerged(QUndoStack& stack)
{
    TakeOffDroppedNeighbours(stack);
    RedoStep(stack);
    TakeOffDroppedNeighbours(stack);
}
