#include "forms/UndoSteps.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <memory>

#include "forms/ErrorBox.h"

// A step's failure leaves QUndoStack::undo, redo and push before they move the index or take the step.

bool UndoStep(QUndoStack& stack)
{
    return RunGuarded([&stack] { stack.undo(); });
}

bool RedoStep(QUndoStack& stack)
{
    return RunGuarded([&stack] { stack.redo(); });
}

bool PushStep(QUndoStack& stack, QUndoCommand* step)
{
    std::unique_ptr<QUndoCommand> owned(step);
    return RunGuarded([&stack, &owned] {
        stack.push(owned.get());
        owned.release();
    });
}
