#pragma once
// Sets up days of records and drives the "Register time" page of the main window as a user would.
//
//   WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0, "call back"}});
//   StartRegisterPage();                   // creates the windows, shows the main window active
//   ClickRow(RowOf("Mail"));
//   QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("0:10:00"));
#include <QPersistentModelIndex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/DayListView.h"
class TestEnvironment;

// A row of the day list, followed across sorting until the list is filled anew. Reads as the user sees it: the
// caption (column 0) and the time (1), and beside them the row's note (2) and key (3).
class ShownRow
{
public:
    ShownRow() = default;
    explicit ShownRow(const QModelIndex& index) : index_(index) {}

    QString text(int column) const;
    QVariant data(int column, int role) const;
    QModelIndex Index() const { return index_; }

    // Reads like the pointer to a row it stands for: RowOf("Mail")->text(1).
    const ShownRow* operator->() const { return this; }
    explicit operator bool() const { return index_.isValid(); }
    bool operator==(const ShownRow& other) const { return index_ == other.index_; }

private:
    QPersistentModelIndex index_;
};

// The day the test clock is pinned to (10:00 on it).
constexpr int32_t TestToday = 38000;

struct DayRecord
{
    DayRecord(std::string recordDescription, int recordSeconds, std::string recordNote = {},
              int32_t recordDay = TestToday, bool recordInCatalogue = true)
        : description(std::move(recordDescription)), seconds(recordSeconds), note(std::move(recordNote)),
          day(recordDay), inCatalogue(recordInCatalogue)
    {}

    std::string description;
    int seconds;
    std::string note;
    int32_t day;
    bool inCatalogue; // false: the record's activity is missing from the catalogue
};

// One activity per record in the catalogue, keyed K1, K2, ... in the given order, and its record of the day.
void WriteDayFiles(const TestEnvironment& env, const std::vector<DayRecord>& records);
// The key WriteDayFiles gave the activity with this description.
std::string KeyOf(const std::vector<DayRecord>& records, const std::string& description);

// Creates the windows and shows the main window active, so that focus moves as it does for the user.
bool StartRegisterPage();

// The day list, found by its object name.
DayListView* DayList();
int DayListRowCount();
ShownRow RowAt(int row);
ShownRow RowOf(const QString& caption);
ShownRow SelectedRow();
QStringList Captions();
bool IsRowRunning(const ShownRow& row);
// Makes the row the current one, which selects it, as a program would.
void SetCurrentRow(const ShownRow& row);
// Shows a day without records, as if the list had been emptied; the next fill brings the rows back.
void EmptyDayList();
// Whether the next click on the list only ends the selection just made.
bool ClickEndsSelection();
// The day total the list shows, unrounded, as a fraction of a day.
double ShownDayTotal();
// The row's rectangle in the list's viewport, both columns.
QRect RowRect(const ShownRow& row);
void ClickRow(const ShownRow& row);
void ClickEmptyArea();
void ClickHeader(int column);

// The stored record of the day and key, as seconds and note.
double RecordSeconds(int32_t day, const std::string& key);
std::string RecordNote(int32_t day, const std::string& key);
