#pragma once
// The parts of the main window a test works with, found as the user finds them: the pages, the page control and
// the status bar by their object names, the timers and actions by theirs, and the window's services by their type.
//
//   RegisterTab()->mNote->setPlainText(...);
//   WindowTimer("tmrSaveData")->Fire();
//   WindowAction("actUndo")->trigger();
#include <QAction>
#include <QTabWidget>
#include <QUndoStack>

#include "forms/AboutPage.h"
#include "forms/ActivitiesPage.h"
#include "forms/AwayMonitor.h"
#include "forms/RegisterPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/TrayIcon.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"

RegisterPage* RegisterTab();
ActivitiesPage* ActivitiesTab();
ReportSettingsPage* SettingsTab();
AboutPage* AboutTab();
QTabWidget* PageControl();
StatusBar* WindowStatusBar();
// "tmrBusy" credits the running activity, "tmrSaveData" saves the records, "tmrCurrentTime" shows the clock.
SettingsTimer* WindowTimer(const char* name);
QAction* WindowAction(const char* name);
QUndoStack* WindowUndoStack();
RunningActivity* TimedActivity();
AwayMonitor* Away();
TrayIcon* Tray();
