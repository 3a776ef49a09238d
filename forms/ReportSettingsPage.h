#pragma once
// The "Report/settings" page: the report settings group (range of days, what to show, rounding, "Create report")
// above the program settings group (the live settings and "Save changes"). The page lays out its controls; the
// main window fills them from the settings file; the page handles the two buttons (ReportSettingsPageHandlers.cpp,
// ReportSettingsPageReport.cpp).
#include <QWidget>

class AwayMonitor;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class Reminders;
class ReportWindow;
class SettingsTimer;

class ReportSettingsPage : public QWidget
{
    Q_OBJECT
public:
    // What "Save changes" puts in force at once besides the settings file.
    struct Services
    {
        SettingsTimer& busyTimer;
        SettingsTimer& saveTimer;
        AwayMonitor& away;
        Reminders& reminders;
    };

    ReportSettingsPage(const Services& services, QWidget* parent = nullptr);

    // "Save changes".
    void btnApplySettingsClick();
    // "Create report".
    void btnReportRefreshClick();
    // Creates the report as "Create report" does; `pressInReport`, when given, is pressed in the report window as
    // soon as it shows (File > Export report… and Print report).
    void CreateReport(void (ReportWindow::*pressInReport)());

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

private:
    void ConnectHandlers();

    Services services_;
};
