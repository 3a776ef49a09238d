#pragma once
// Sets up days of records and drives the "Register time" page of the main window as a user would.
//
//   WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0, "call back"}});
//   StartRegisterPage();                   // creates the windows, shows the main window active
//   ClickRow(RowOf("Mail"));
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QTreeWidgetItem;
class TestEnvironment;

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

QTreeWidgetItem* RowOf(const QString& caption);
QStringList Captions();
void ClickRow(QTreeWidgetItem* row);
void ClickEmptyArea();
void ClickHeader(int column);

// The stored record of the day and key, as seconds and note.
double RecordSeconds(int32_t day, const std::string& key);
std::string RecordNote(int32_t day, const std::string& key);
