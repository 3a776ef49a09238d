#pragma once
// The "Report/settings" page: the report settings group (range of days, what to show, rounding, "Create report")
// above the program settings group (the live settings and "Save changes"). The page lays out its controls; the
// main window fills them from the settings file and handles the two buttons.
#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class ReportSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ReportSettingsPage(QWidget* parent = nullptr);

    // Report settings
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QDateTimeEdit* calReportStart = nullptr;
    QLabel* Label6 = nullptr;
    QDateTimeEdit* calReportEnd = nullptr;
    QCheckBox* chkbxDisplayTimeSpend = nullptr;
    QCheckBox* chkbxNotes = nullptr;
    RadioGroup* rdgrpRounding = nullptr;
    QPushButton* btnReportRefresh = nullptr;
    // Program settings
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtUpdateTimeSpend = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edtSaveData = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* edtAutoDeleteDays = nullptr;
    QLabel* Label14 = nullptr;
    QCheckBox* chkbxArchive = nullptr;
    // Whether deleting an activity asks first; "Don't ask again" in the question clears it and stores that at once.
    QCheckBox* chkbxConfirmDelete = nullptr;
    QLabel* lblAskAfter = nullptr;
    QLineEdit* edtAskAfterAway = nullptr;
    QLabel* lblMinutesAway = nullptr;
    QCheckBox* chkbxCloseToTray = nullptr;
    // The reminders: minutes at the desk with nothing timed, hours of one activity.
    QLabel* lblRemindNothingTimed = nullptr;
    QLineEdit* edtRemindNothingTimed = nullptr;
    QLabel* lblRemindNothingTimedUnit = nullptr;
    QLabel* lblRemindLongRun = nullptr;
    QLineEdit* edtRemindLongRun = nullptr;
    QLabel* lblRemindLongRunUnit = nullptr;
    // Where the time away is read from, in words.
    QLabel* lblIdleSource = nullptr;
    QPushButton* btnApplySettings = nullptr;
};
