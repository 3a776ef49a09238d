#pragma once
// Deleting an activity's row from the grid of the "Activities" page, as one step of undo. Like the deletion itself,
// it changes the grid only; "Save descriptions" writes it. Undo puts the row back where it was.
#include <QString>
#include <QUndoCommand>

class MainWindow;

class ActivityDeletionCommand : public QUndoCommand
{
public:
    ActivityDeletionCommand(MainWindow* window, int row, QString actNum, QString description);

    void undo() override;
    void redo() override;

private:
    MainWindow* window_;
    int row_;
    QString actNum_;
    QString description_;
};
