#pragma once
// The main window: the page control with the "Register time", "Activities", "Report/settings" and "About" pages,
// the status bar, the timers, the actions and the popup menus.
//
// Its handlers are spread over several files by subject:
//   MainWindow.cpp            frame, creation and shut-down sequences, page hints, density rescale
//   RegisterPage*.cpp         the "Register time" page, which handles its own controls
//   MainWindowActivities.cpp  the "Activities" page and its actions
//   MainWindowSettings.cpp  the "Report/settings" page layout, "Save changes" and the About page
//   MainWindowCreateReport.cpp      "Create report"
//   MainWindowMenu.cpp        the menu bar and its keyboard shortcuts
//   MainWindowAway.cpp        the question on coming back to the desk, and the icon in the panel
#include <QMainWindow>
#include <QModelIndex>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/AboutPage.h"
#include "forms/ActivitiesPage.h"
#include "forms/RegisterPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/TrayIcon.h"
#include "forms/UndoableData.h"
#include "platform/TDateTime.h"

class AwayMonitor;
class DayListModel;
class ReportWindow;
struct AwayStretch;

class QAction;
class QDateTimeEdit;
class QMenu;
class QTabWidget;
class QUndoStack;
class QWidget;
class RunningActivity;
class StatusBar;
class SettingsTimer;

class MainWindow : public QMainWindow, private UndoableData
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- frame (MainWindow.cpp)
    void FormCreate();
    // Runs the shut-down sequence; returns false when it failed and the window must stay open.
    bool FormClose();
    void tbshtRegisterShow();
    void tbshtActivitiesShow();
    void tbshtReportShow();
    void tbshtAboutShow();
    void ApplyDensityRescale();

    // --- the "Register time" page's part in the window
    // Stores the note being typed; the program calls it before the session ends.
    void mNoteExit();
    void tmrBusyTimer();
    void tmrSaveDataTimer();
    // Loads the day records for the shown day, with the auto-delete days and archive mark as their fields stand
    // now, and fills the day list anew.
    void ReloadShownDay();
    // The activity being timed; the window shows it and the busy tick credits it.
    RunningActivity* Running = nullptr;

    // --- "Activities" page (MainWindowActivities.cpp)
    void FillActDescStringGrid();
    void actAddActDescExecute();
    void actDelActDescExecute();
    void actSaveDescExecute();
    void actAddActSpendTimeExecute();
    // Whether the grid holds description edits or deletions that "Save descriptions" has not written yet. A grid
    // that was never filled holds none.
    bool HasUnsavedDescriptions() const;
    // False until the grid is first filled from the catalogue: a start-up that stops at a load error leaves it
    // empty, and an empty grid then says nothing about the catalogue.
    bool DescriptionGridFilled = false;

    // --- "Report/settings" and "About" pages (MainWindowSettings.cpp, MainWindowCreateReport.cpp)
    void btnApplySettingsClick();
    void btnReportRefreshClick();
    // Creates the report as "Create report" does; `pressInReport`, when given, is pressed in the report window as
    // soon as it shows (File > Export report… and Print report).
    void CreateReport(void (ReportWindow::*pressInReport)());

    // --- away from the desk, and the icon in the panel (MainWindowAway.cpp)
    void BuildAwayWatch();
    // The user is back from an absence while an activity was timed: asks what becomes of the time away.
    void AskAboutAbsence(const AwayStretch& stretch);
    // Times an activity of today, showing today's list when another day is shown.
    void StartTodaysActivity(const QString& actNum);
    void StopTiming();
    void ShowOrHideWindow();
    // Ends the program as closing the window does, also when the window is hidden in the panel.
    void QuitProgram();
    std::vector<TrayIcon::Activity> TodaysActivities() const;
    // Shows the running activity and its time on the icon in the panel.
    void ShowRunningInTray();

    // The date pickers as the store's day values.
    static TDateTime PickerValue(const QDateTimeEdit* picker);
    static void SetPickerValue(QDateTimeEdit* picker, TDateTime value);

    // Frame
    QTabWidget* pgcntrlTY = nullptr;
    // The pages, each with its controls under the names they are known by.
    RegisterPage* tbshtRegister = nullptr;
    ActivitiesPage* tbshtActivities = nullptr;
    ReportSettingsPage* tbshtReport = nullptr;
    AboutPage* tbshtAbout = nullptr;
    StatusBar* statusBar = nullptr;
    SettingsTimer* tmrBusy = nullptr;
    SettingsTimer* tmrSaveData = nullptr;
    SettingsTimer* tmrCurrentTime = nullptr;
    // Each action runs its handler (through RunGuarded) when triggered; buttons bind with setDefaultAction and the
    // menu items of the two popup menus follow their action's caption and state.
    QAction* actAddActDesc = nullptr;
    QAction* actDelActDesc = nullptr;
    QAction* actSaveDesc = nullptr;
    QAction* actAddActSpendTime = nullptr;
    QMenu* pmnuActDesc = nullptr;
    QMenu* pmnuSpendTime = nullptr;

    // The menu bar adds keyboard ways to what the pages offer (MainWindowMenu.cpp).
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
    // Changes the user can take back during this run: every undoable change of the program is pushed here.
    QUndoStack* UndoStack = nullptr;

    // Away from the desk, and the icon in the panel
    AwayMonitor* awayMonitor = nullptr;
    TrayIcon* trayIcon = nullptr;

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
    RunningActivity& TimedActivity() override;
    void ShowChange(DataChange change, int32_t day, const std::string& actNum) override;

    // The accessible description of the status light.
    void DescribeRunningState();
    void StatusBarDrawPanel(class QPainter& painter, int panel);

    // Each page lays out its own controls; the window adds it and connects its handlers (in the file of them).
    void AddPage(QWidget* page, const QString& name, const QString& caption, void (MainWindow::*shown)());
    void BuildFrame();
    void BuildRegisterPage();
    void BuildActivitiesPage();
    void BuildReportPage();
    void BuildAboutPage();
    // The first save of the close: the data files, with a choice when they cannot be written.
    bool SaveDataBeforeClose();

    void BuildMenuBar();
    void ShowKeyboardShortcuts();
    // Asks whether to save unsaved grid edits before closing; false when the user cancels or saving failed.
    bool SaveOrDiscardDescriptions();

    bool quitRequested_ = false;
};
