/*
 * Looks up parts of the global main window for tests through one template that searches its
 * children and stops the whole run with qFatal when a part is absent. Pages, page control, status
 * bar, timers and actions are found by object name. The undo stack, running activity, away monitor
 * and tray icon are found by type alone, with a null name.
 */
#include "support/WindowParts.h"

#include <QAction>
#include <QTabWidget>
#include <QUndoStack>

#include "forms/AboutPage.h"
#include "forms/ActivitiesPage.h"
#include "forms/AwayMonitor.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/TrayIcon.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"

namespace {

// A part that must be there: a test that misses it fails at once rather than crashing later.
template <class Part> Part* Found(const char* name)
{
    // With no main window yet the search is skipped and the part counts as missing; a null name
    // becomes an empty QString, which findChild matches against any object name.
    Part* part = mainWindow ? mainWindow->findChild<Part*>(name ? QString::fromUtf8(name) : QString()) : nullptr;
    // Parts looked up by type alone are named in the message by their class name.
    if (!part)
        qFatal("The main window has no %s", name ? name : Part::staticMetaObject.className());
    return part;
}

} // namespace

RegisterPage* RegisterTab()
{
    return Found<RegisterPage>("tbshtRegister");
}

ActivitiesPage* ActivitiesTab()
{
    return Found<ActivitiesPage>("tbshtActivities");
}

ReportSettingsPage* SettingsTab()
{
    return Found<ReportSettingsPage>("tbshtReport");
}

AboutPage* AboutTab()
{
    return Found<AboutPage>("tbshtSettings");
}

QTabWidget* PageControl()
{
    return Found<QTabWidget>("pgcntrlTY");
}

StatusBar* WindowStatusBar()
{
    return Found<StatusBar>("StatusBar");
}

SettingsTimer* WindowTimer(const char* name)
{
    return Found<SettingsTimer>(name);
}

QAction* WindowAction(const char* name)
{
    return Found<QAction>(name);
}

QUndoStack* WindowUndoStack()
{
    return Found<QUndoStack>(nullptr);
}

RunningActivity* TimedActivity()
{
    return Found<RunningActivity>(nullptr);
}

AwayMonitor* Away()
{
    return Found<AwayMonitor>(nullptr);
}

TrayIcon* Tray()
{
    return Found<TrayIcon>(nullptr);
}
