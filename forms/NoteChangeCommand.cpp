#include "forms/NoteChangeCommand.h"

#include <utility>

#include "forms/MainWindow.h"

NoteChangeCommand::NoteChangeCommand(MainWindow* window, int32_t day, std::string actNum, QString before, QString after)
    : QUndoCommand(QStringLiteral("note change")), window_(window), day_(day), actNum_(std::move(actNum)),
      before_(std::move(before)), after_(std::move(after))
{}

void NoteChangeCommand::undo()
{
    window_->SetRecordNote(day_, actNum_, before_, true);
}

void NoteChangeCommand::redo()
{
    window_->SetRecordNote(day_, actNum_, after_, !std::exchange(typed_, false));
}
