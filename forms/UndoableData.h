#pragma once
// What the steps of undo change: the day records, the catalogue and the copy of it being edited on the
// "Activities" page, the activity being timed, and one call that shows a change wherever it is shown. The main
// window provides it; a step never sees the window, its lists or its grids.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TDateTime.h"
#include "store/AInfo.h"

class RunningActivity;

// What a step changed, so that everything showing it follows.
enum class DataChange
{
    RecordTime, // a record's time: its row and the day total
    RecordNote, // a record's note: its row, and the note box when that row is selected
    TypedNote,  // a note just typed: its row only, as the note box holds it already
    Catalogue   // an activity came or went: the day list shows the day anew
};

class UndoableData
{
public:
    virtual ~UndoableData() = default;

    // The day records. Saves throw with the user's message and leave the file as it was.
    virtual const AInfo* Record(int32_t day, const std::string& actNum) const = 0;
    virtual void WriteRecord(int32_t day, const std::string& actNum, const std::string& note, TDateTime time) = 0;
    virtual void AddRecord(int32_t day, const std::string& actNum) = 0;
    // Takes out the record if it has neither time nor a note; false when it has, or there is none.
    virtual bool RemoveUnusedRecord(int32_t day, const std::string& actNum) = 0;
    virtual std::vector<AInfo> CopyOfRecords() const = 0;
    virtual void ReplaceRecords(std::vector<AInfo> records) = 0;
    virtual void SaveRecords() = 0;

    // The catalogue and its file.
    virtual std::vector<AActDesc>& Catalogue() = 0;
    virtual void SaveCatalogue() = 0;

    // The catalogue as edited on the "Activities" page; only "Save descriptions" writes it back. A row is found by
    // key: `hint` when that row holds the key, else the first row that does; -1 when none does.
    virtual int EditedRow(const QString& actNum, int hint) const = 0;
    virtual int EditedRowCount() const = 0;
    virtual void InsertEditedRow(int row, const QString& actNum, const QString& description) = 0;
    virtual void RemoveEditedRow(int row) = 0;
    virtual void SetEditedDescription(int row, const QString& description) = 0;

    // The activity being timed; it shows its own changes.
    virtual RunningActivity& TimedActivity() = 0;

    virtual void ShowChange(DataChange change, int32_t day, const std::string& actNum) = 0;
};
