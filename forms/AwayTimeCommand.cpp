#include "forms/AwayTimeCommand.h"

#include <utility>

#include "forms/MainWindow.h"
#include "store/DayRecordFile.h"

AwayTimeCommand::AwayTimeCommand(MainWindow* window, std::vector<AwayCredit> credits)
    : QUndoCommand(QStringLiteral("discarding the time away")), window_(window), credits_(std::move(credits))
{}

void AwayTimeCommand::redo()
{
    taken_.clear();
    for (const AwayCredit& credit : credits_)
        taken_.push_back(-window_->ShiftRecordTime(credit.day, credit.actNum, -credit.amount));
    SaveInfo();
}

void AwayTimeCommand::undo()
{
    for (std::size_t i = 0; i < credits_.size() && i < taken_.size(); ++i)
        window_->ShiftRecordTime(credits_[i].day, credits_[i].actNum, taken_[i]);
    SaveInfo();
}
