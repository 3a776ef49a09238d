#pragma once
// The "Register time" page: the day picker, the clocks and totals, the day list and the note of the selected
// activity. The page lays out its controls (RegisterPage.cpp) and handles their events (RegisterPageHandlers.cpp):
// it shows the records of a day, starts and stops the running activity, keeps the notes typed and corrects the
// running time.
#include <QModelIndex>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/UndoableData.h"
#include "platform/TDateTime.h"

struct RecordKey;
class DayListModel;
class DayListView;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QUndoStack;
class RunningActivity;
class SettingsTimer;

class RegisterPage : public QWidget
{
    Q_OBJECT
public:
    // What the page works on besides its controls.
    struct Services
    {
        // The records the note and time correction steps change, and where those steps go.
        UndoableData& data;
        QUndoStack& undoStack;
        RunningActivity& running;
        // Credits the running activity; it pauses while the time is corrected.
        SettingsTimer& busyTimer;
    };

    RegisterPage(const Services& services, QWidget* parent = nullptr);

    // Shows the records of a day anew, sorted as the list is, with the running activity's row selected again.
    void FillListView(int32_t day);
    // Adds the row of the shown day's record of an activity just added, placed by the current sort order.
    void AddDayListRow(const std::string& actNum);
    // With an empty catalogue the empty day list tells how to add the first activity.
    void ShowFirstRunHint();
    // The day shown in calAct.
    int32_t ShownDay() const;
    void ShowDay(TDateTime day);
    // Back to the order of a list whose headers were never clicked.
    void ForgetSortColumn();
    int LastSortColumn() const { return lastSortColumn_; }
    void tmrCurrentTimeTimer();
    // Stores the note being typed into its row and record; every way out of the note box calls it, so no typed
    // note is lost when the window closes, the program is ended, the save timer ticks or the list is refilled.
    void mNoteExit();
    void btnEditTimeClick();
    // Space or Enter on the day list, and the menu: starts or stops the selected row as a click on it does; with
    // no row selected, selects the current one, which starts it.
    void actStartStopExecute();
    // Esc and the menu: stops whatever runs.
    void actStopTimingExecute();
    // Times an activity of today, showing today's row when today is shown.
    void StartTodaysActivity(const QString& actNum);
    // A step of undo changed the data: the rows, the total and the note box that show it follow.
    void ShowChange(DataChange change, int32_t day, const std::string& actNum);
    // A merge with another computer's copy of the data files changed these records, or the catalogue: the rows,
    // the total, the note box and the title follow. The list keeps its sort order, and a note being typed stays
    // (RegisterPageMerge.cpp).
    void ShowMerge(const std::vector<RecordKey>& records, bool catalogueChanged);

    QLabel* lblReg = nullptr;
    QDateTimeEdit* calAct = nullptr;
    QToolButton* btnEditTime = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* lblTotalTimeToday = nullptr;
    QLabel* lblStartStop = nullptr;
    QLabel* lblStartedStopped = nullptr;
    // It reports clicks on the empty space below the rows as well.
    DayListView* lvAct = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* lblNote = nullptr;
    QPlainTextEdit* mNote = nullptr;

signals:
    // The list was filled anew: what the status bar says about the running activity is said again.
    void ListFilled();
    // A click on the list was handled: the status bar's light is drawn again.
    void ListClicked();

private:
    void BuildLayout();
    void ConnectHandlers();
    void UpdateTotalTime();
    void calActChange();
    void lvActColumnClick(int column);
    void SortListView();
    // A row gained or lost the selection.
    void lvActSelectItem(const QModelIndex& row);
    // A click in the list; `toggles` is false for the click that only ends a selection.
    void lvActClick(bool toggles);
    void RunningStateChanged();
    void RunningTimeChanged(TDateTime time);
    void ShowRunningRow();
    QModelIndex SelectedRow() const;

    Services services_;
    // The rows of the day list: the records of the shown day.
    DayListModel* dayList_ = nullptr;
    // The day list's sort column and direction; lastSortColumn_ is -1 until a header is clicked.
    int sortColumn_ = 0;
    int lastSortColumn_ = -1;
    bool sortAscending_ = true;
    // Set while the list is filled and the running row selected again, which starts nothing.
    bool fillingList_ = false;
};
