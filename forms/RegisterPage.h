#pragma once
// The "Register time" page: the day picker, the clocks and totals, the day list and the note of the selected
// activity. The page lays out its controls; the main window handles their events.
#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;

class RegisterPage : public QWidget
{
    Q_OBJECT
public:
    explicit RegisterPage(QWidget* parent = nullptr);

    QLabel* lblReg = nullptr;
    QDateTimeEdit* calAct = nullptr;
    QToolButton* btnEditTime = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* lblTotalTimeToday = nullptr;
    QLabel* lblStartStop = nullptr;
    QLabel* lblStartedStopped = nullptr;
    // A DayListView: it reports clicks on the empty space below the rows as well.
    QTreeWidget* lvAct = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* lblNote = nullptr;
    QPlainTextEdit* mNote = nullptr;
};
