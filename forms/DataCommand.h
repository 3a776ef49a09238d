#pragma once
// A step of undo that changes the data. Every step that writes a file keeps one rule: when the write fails, the
// records are put back as they were before the attempt and the failure goes on, so that the undo stack stays where
// it was and the user is told (UndoSteps.h).
#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/UndoableData.h"
#include "platform/TDateTime.h"

class DataCommand : public QUndoCommand
{
protected:
    DataCommand(UndoableData& data, const QString& text) : QUndoCommand(text), data_(data) {}

    // Makes `change` and then `save`; when either fails, `takeBack` undoes the change before the failure goes on.
    static void ChangeThenSave(const std::function<void()>& change, const std::function<void()>& save,
                               const std::function<void()>& takeBack);

    // A record's time, the running activity's own when it is the one timed.
    TDateTime RecordTime(int32_t day, const std::string& actNum) const;
    // Sets a record's time and shows it; the running activity takes it itself, also when the day has no record.
    void SetRecordTime(int32_t day, const std::string& actNum, TDateTime time);

    UndoableData& data_;
};
