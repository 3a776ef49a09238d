#include "forms/TimeCorrectionCommand.h"

#include <utility>

#include "forms/ErrorBox.h"
#include "forms/MainWindow.h"
#include "store/DayRecordFile.h"

TimeCorrectionCommand::TimeCorrectionCommand(MainWindow* window, int32_t day, std::string actNum, TDateTime before,
                                             TDateTime after)
    : QUndoCommand(QStringLiteral("time correction")), window_(window), day_(day), actNum_(std::move(actNum)),
      before_(before), after_(after)
{}

void TimeCorrectionCommand::undo()
{
    Apply(before_);
}

void TimeCorrectionCommand::redo()
{
    Apply(after_);
}

void TimeCorrectionCommand::Apply(TDateTime time)
{
    window_->SetRecordTime(day_, actNum_, time);
    // A failed write is told; the record keeps the time, and the next save tick tries again.
    RunGuarded([] { SaveInfo(); });
}
