#pragma once
// Giving back the time an activity was timed while the user was away, as one step of undo. It works by
// differences, so that undoing it later keeps the ticks that came since.
#include <QUndoCommand>
#include <vector>

#include "platform/AwayWatch.h"

class MainWindow;

class AwayTimeCommand : public QUndoCommand
{
public:
    AwayTimeCommand(MainWindow* window, std::vector<AwayCredit> credits);

    void undo() override;
    void redo() override;

private:
    MainWindow* window_;
    std::vector<AwayCredit> credits_;
    // What each record actually gave back, which is less than its credit when it was corrected below it.
    std::vector<double> taken_;
};
