#pragma once
// The main window: the page control with the "Register time", "Activities", "Report/settings" and "About" pages,
// the status bar, the timers, the menus and the icon in the panel. Each page handles its own controls; the window
// builds the pages, hands each what it works on, and wires the menus, the timers and the services to them.
//
//   MainWindow.cpp          the frame, the pages' wiring, the creation and shut-down sequences, the page hints
//   MainWindowData.cpp      the data the steps of undo change, as the pages show it
//   MainWindowMenu.cpp      the menu bar and its keyboard shortcuts
//   MainWindowAway.cpp      the question on coming back to the desk, and the icon in the panel
//   MainWindowReminders.cpp the reminders, and the desktop's watches that start once the window is up
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/TrayIcon.h"
#include "forms/UndoableData.h"

class AboutPage;
class ActivitiesPage;
class AwayMonitor;
class DesktopNotifier;
class Reminders;
class QAction;
class QMenu;
class QTabWidget;
class QUndoStack;
class RegisterPage;
class ReportSettingsPage;
class RunningActivity;
class SettingsTimer;
class StatusBar;
struct AwayStretch;

class MainWindow : public QMainWindow, private UndoableData
{
    Q_OBJECT
    // Shows what a merge with the disk changed, through the same seam as a step of undo.
    friend class WindowMergeFollower;

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Fills the window from the settings file and loads the data files. Throws with the user's message when the
    // catalogue could not be read, with the window complete all the same.
    void FormCreate();
    // Stores the note being typed into its record, as leaving the note box does.
    void mNoteExit();

    // What the session bus offers: the activity being timed, the changes the user can take back, and starting
    // and stopping as the icon in the panel does.
    RunningActivity& TimedActivity() override;
    QUndoStack& UndoSteps();
    // Times an activity of today, showing today's row when today is shown.
    void StartTodaysActivity(const QString& actNum);
    void StopTiming();

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    // The data the steps of undo change (MainWindowData.cpp).
    const AInfo* Record(int32_t day, const std::string& actNum) const override;
    void WriteRecord(int32_t day, const std::string& actNum, const std::string& note, TDateTime time) override;
    void AddRecord(int32_t day, const std::string& actNum) override;
    bool RemoveUnusedRecord(int32_t day, const std::string& actNum) override;
    std::vector<AInfo> CopyOfRecords() const override;
    void ReplaceRecords(std::vector<AInfo> records) override;
    void SaveRecords() override;
    std::vector<AActDesc>& Catalogue() override;
    void SaveCatalogue() override;
    int EditedRow(const QString& actNum, int hint) const override;
    int EditedRowCount() const override;
    void InsertEditedRow(int row, const QString& actNum, const QString& description) override;
    void RemoveEditedRow(int row) override;
    void SetEditedDescription(int row, const QString& description) override;
    void ShowChange(DataChange change, int32_t day, const std::string& actNum) override;

    // --- frame, pages and sequences (MainWindow.cpp)
    // Each page lays out and handles its own controls; the window adds it and hands it what it works on.
    void AddPage(QWidget* page, const QString& name, const QString& caption, void (MainWindow::*shown)());
    void BuildFrame();
    void BuildRegisterPage();
    void BuildActivitiesPage();
    void BuildReportPage();
    void BuildAboutPage();
    void tbshtRegisterShow();
    void tbshtActivitiesShow();
    void tbshtReportShow();
    void tbshtAboutShow();
    // Runs the shut-down sequence; returns false when it failed and the window must stay open.
    bool FormClose();
    // The first save of the close: the data files, with a choice when they cannot be written.
    bool SaveDataBeforeClose();
    // Asks whether to save unsaved grid edits before closing; false when the user cancels or saving failed.
    bool SaveOrDiscardDescriptions();
    void tmrBusyTimer();
    void tmrSaveDataTimer();
    // Loads the day records for the shown day, with the auto-delete days and archive mark as their fields stand
    // now, and fills the day list anew.
    void ReloadShownDay();
    // The accessible description of the status light.
    void DescribeRunningState();
    void StatusBarDrawPanel(class QPainter& painter, int panel);

    // --- the menu bar (MainWindowMenu.cpp)
    void BuildMenuBar();
    void ShowKeyboardShortcuts();

    // --- away from the desk, and the icon in the panel (MainWindowAway.cpp)
    void BuildAwayWatch();
    // The user is back from an absence while an activity was timed: asks what becomes of the time away.
    void AskAboutAbsence(const AwayStretch& stretch);
    void ShowOrHideWindow();
    // Ends the program as closing the window does, also when the window is hidden in the panel.
    void QuitProgram();
    std::vector<TrayIcon::Activity> TodaysActivities() const;
    // Shows the running activity and its time on the icon in the panel.
    void ShowRunningInTray();

    // The activity being timed; the window shows it and the busy tick credits it.
    RunningActivity* Running = nullptr;
    // Changes the user can take back during this run: every undoable change of the program is pushed here.
    QUndoStack* UndoStack = nullptr;

    QTabWidget* pgcntrlTY = nullptr;
    RegisterPage* tbshtRegister = nullptr;
    ActivitiesPage* tbshtActivities = nullptr;
    ReportSettingsPage* tbshtReport = nullptr;
    AboutPage* tbshtAbout = nullptr;
    StatusBar* statusBar = nullptr;
    SettingsTimer* tmrBusy = nullptr;
    SettingsTimer* tmrSaveData = nullptr;
    SettingsTimer* tmrCurrentTime = nullptr;
    // The pages' actions: buttons bind with setDefaultAction and the menu items of the two popup menus follow
    // their action's caption and state.
    QAction* actAddActDesc = nullptr;
    QAction* actDelActDesc = nullptr;
    QAction* actSaveDesc = nullptr;
    QAction* actAddActSpendTime = nullptr;
    QMenu* pmnuActDesc = nullptr;
    QMenu* pmnuSpendTime = nullptr;

    // The menu bar adds keyboard ways to what the pages offer.
    QAction* actSaveDescriptions = nullptr;
    QAction* actExportReport = nullptr;
    QAction* actPrintReport = nullptr;
    QAction* actQuit = nullptr;
    QAction* actNewActivity = nullptr;
    QAction* actStartStop = nullptr;
    QAction* actStopTiming = nullptr;
    QAction* actCorrectTime = nullptr;
    QAction* actDeleteActivity = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actCreateReport = nullptr;
    QAction* actKeyboardShortcuts = nullptr;
    QAction* actAbout = nullptr;

    // --- reminders, and the desktop's watches (MainWindowReminders.cpp)
    void BuildReminders();
    // Starts today's record of the activity, or stops timing when there is none, as a click would, as one step
    // of undo.
    void ChangeTiming(const std::string* actNum);
    void StartDesktopWatchesAfterFirstPaint();

    AwayMonitor* awayMonitor = nullptr;
    TrayIcon* trayIcon = nullptr;
    DesktopNotifier* notifier = nullptr;
    Reminders* reminders = nullptr;

    bool quitRequested_ = false;
};
