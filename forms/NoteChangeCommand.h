#pragma once
// A change of an activity's note on a day, as one step of undo. Like the change itself, it reaches the day record
// file with the next save.
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <string>

class MainWindow;

class NoteChangeCommand : public QUndoCommand
{
public:
    // The first redo makes the change without touching the note box, which holds what the user typed.
    NoteChangeCommand(MainWindow* window, int32_t day, std::string actNum, QString before, QString after);

    void undo() override;
    void redo() override;

private:
    MainWindow* window_;
    int32_t day_;
    std::string actNum_;
    QString before_;
    QString after_;
    bool typed_ = true;
};
