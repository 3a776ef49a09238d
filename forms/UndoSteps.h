#pragma once
// Taking back, making again and adding steps of undo. A step that fails (a file that cannot be written) has put
// its data back; here the failure is shown in the general error box and the stack stays where it was.
class QUndoCommand;
class QUndoStack;

// Each returns false when the step failed.
bool UndoStep(QUndoStack& stack);
bool RedoStep(QUndoStack& stack);
// Makes `step` and adds it to the stack; a step that fails is dropped.
bool PushStep(QUndoStack& stack, QUndoCommand* step);
