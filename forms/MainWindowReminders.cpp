// The reminders of the timer and the watches of the desktop that start once the window is up.
#include <QLabel>
#include <QUndoStack>

#include "forms/AwayMonitor.h"
#include "forms/DesktopNotifier.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/Reminders.h"
#include "forms/ReportSettingsPage.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "forms/TimingChangeCommand.h"
#include "forms/widgets/AfterFirstPaint.h"
#include "platform/Clock.h"
#include "store/StoreState.h"

void MainWindow::BuildReminders()
{
    connect(Running, &RunningActivity::StateChanged, awayMonitor,
            [this] { awayMonitor->SetTiming(Running->IsRunning()); });
    connect(awayMonitor, &AwayMonitor::IdleSourceFound, this,
            [this] { tbshtReport->lblIdleSource->setText(awayMonitor->IdleSourceText()); });
    notifier->SetTray(trayIcon);
    Reminders::Window window;
    window.start = [this](const std::string& actNum) { RunGuarded([this, &actNum] { ChangeTiming(&actNum); }); };
    window.stop = [this] { RunGuarded([this] { ChangeTiming(nullptr); }); };
    window.show = [this] {
        if (!isVisible() || isMinimized())
            ShowOrHideWindow();
        raise();
        activateWindow();
    };
    reminders->SetWindow(std::move(window));
}

void MainWindow::ChangeTiming(const std::string* actNum)
{
    const TimingState before = TimingState::Of(*Running);
    TimingSteps steps;
    steps.start = [this](int32_t day, const std::string& key) {
        if (day == DayNumber(Clock::Now()))
            StartTodaysActivity(TextOfBytes(key));
        else
            Running->Start(day, key, GetActDescription(key), Clock::Now());
    };
    steps.stop = [this] { StopTiming(); };
    if (actNum)
        steps.start(DayNumber(Clock::Now()), *actNum);
    else
        steps.stop();
    if (TimingState::Of(*Running) == before)
        return;
    const QString caption =
        (Running->IsRunning() ? UndoText::tr("start of \u201c%1\u201d") : UndoText::tr("stop of \u201c%1\u201d"))
            .arg(TextOfBytes(Running->Description()));
    UndoStack->push(new TimingChangeCommand(Running, std::move(steps), before, caption));
}

void MainWindow::StartDesktopWatchesAfterFirstPaint()
{
    // The first window is what the user waits for: the panel icon, the screen lock, the idle time and the
    // reminders, each a round trip or more on the desktop's bus, wait until it has painted itself and can take a
    // key.
    RunAfterFirstPaint(this, [this] {
        trayIcon->Show();
        awayMonitor->Start();
        reminders->Start();
    });
}
