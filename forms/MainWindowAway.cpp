// Away from the desk: the question on coming back while an activity was timed, and the icon in the desktop's
// panel that shows what runs.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

#include "forms/AwayMonitor.h"
#include "forms/AwayTimeCommand.h"
#include "forms/ComingBackDialog.h"
#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "forms/RunningActivity.h"
#include "forms/UndoSteps.h"
#include "platform/AsciiText.h"
#include "platform/AwayWatch.h"
#include "platform/Clock.h"
#include "platform/TimeText.h"
#include "store/StoreState.h"

void MainWindow::BuildAwayWatch()
{
    // AskAboutAbsence runs inside RunGuarded, as every menu handler does. The stretch is captured
    // by reference, so it is used only while the outer lambda's call lasts.
    connect(awayMonitor, &AwayMonitor::CameBack, this,
            [this](const AwayStretch& stretch) { RunGuarded([this, &stretch] { AskAboutAbsence(stretch); }); });

    // The tray icon reaches the window only through these callbacks: it lists today's activities,
    // starts and stops timing, asks whether the window is shown, shows or hides it, and quits.
    TrayIcon::Window window;
    window.todaysActivities = [this] { return TodaysActivities(); };
    window.start = [this](const QString& actNum) { StartTodaysActivity(actNum); };
    window.stop = [this] { StopTiming(); };
    // Here "shown" means visible and not minimized, the same test ShowOrHideWindow uses to decide
    // whether to hide.
    window.isShown = [this] { return isVisible() && !isMinimized(); };
    window.showOrHide = [this] { ShowOrHideWindow(); };
    window.quit = [this] { QuitProgram(); };
    trayIcon = new TrayIcon(this, std::move(window));
    // The tray text is refreshed both on a start or stop and on each change of the running time.
    connect(Running, &RunningActivity::StateChanged, this, [this] { ShowRunningInTray(); });
    connect(Running, &RunningActivity::TimeChanged, this, [this] { ShowRunningInTray(); });
}

void MainWindow::AskAboutAbsence(const AwayStretch& stretch)
{
    // The time stays credited, and the clock keeps ticking, until the user has answered.
    const AwayAnswer answer = ComingBackDialog::Ask(this, stretch, TextOfBytes(GetActDescription(stretch.actNum)));
    // Settle runs after the dialog whatever the answer, so the monitor's pending credits are
    // collected even when they are then dropped on Keep.
    std::vector<AwayCredit> credits = awayMonitor->Settle();
    if (answer == AwayAnswer::Keep)
        return;
    // Stops only when the activity still running is the one the absence was timed on. If the user
    // started another activity meanwhile, it keeps running.
    if (answer == AwayAnswer::DiscardAndStop && Running->IsRunning() && Running->Is(stretch.day, stretch.actNum))
        Running->Stop(Clock::Now());
    // The settled credits become a single undo step. With no credits, nothing is pushed.
    if (!credits.empty())
        PushStep(*UndoStack, new AwayTimeCommand(*this, std::move(credits)));
}

void MainWindow::StartTodaysActivity(const QString& actNum)
{
    tbshtRegister->StartTodaysActivity(actNum);
}

void MainWindow::StopTiming()
{
    Running->Stop(Clock::Now());
}

void MainWindow::ShowOrHideWindow()
{
    if (isVisible() && !isMinimized()) {
        hide();
        return;
    }
    // Clears only the minimized bit, so a maximized or full-screen state survives, before showing,
    // raising and focusing the window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::QuitProgram()
{
    // quitRequested_ is true only while close() runs and is reset whatever the outcome. close()
    // returns false when the close was refused, and then the program keeps running.
    quitRequested_ = true;
    const bool closed = close();
    quitRequested_ = false;
    if (closed)
        QCoreApplication::quit();
}

std::vector<TrayIcon::Activity> MainWindow::TodaysActivities() const
{
    const int32_t today = DayNumber(Clock::Now());
    std::vector<TrayIcon::Activity> activities;
    for (std::size_t index : InfoList.IndicesOfDay(today)) {
        const AInfo& info = InfoList[index];
        activities.push_back({TextOfBytes(GetActDescription(info.ActNum)), TextOfBytes(info.ActNum),
                              Running->IsRunning() && Running->Is(today, info.ActNum)});
    }
    // stable_sort keeps records whose descriptions compare equal (ignoring case) in their day-list
    // order.
    std::stable_sort(activities.begin(), activities.end(), [](const auto& a, const auto& b) {
        return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
    });
    return activities;
}

void MainWindow::ShowRunningInTray()
{
    // With nothing running, the tray gets two empty texts.
    if (Running->IsRunning())
        trayIcon->ShowState(TextOfBytes(Running->Description()),
                            QString::fromStdString(DurationToStr(Running->Time())));
    else
        trayIcon->ShowState(QString(), QString());
}
