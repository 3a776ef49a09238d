#pragma once
// The "Register time" page: the day picker, the clocks and totals, the day list and the note of the selected
// activity. The page lays out its controls; the main window handles their events.
#include <QWidget>

class DayListModel;
class DayListView;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class RegisterPage : public QWidget
{
    Q_OBJECT
public:
    // The day list shows `dayList`.
    RegisterPage(DayListModel* dayList, QWidget* parent = nullptr);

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
};
