// Away from the desk: the question on coming back while an activity was timed, and the icon in the desktop's
// panel that shows what runs.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "forms/ApplicationTitle.h"
#include "forms/AwayMonitor.h"
#include "forms/ComingBackDialog.h"
#include "forms/DayListRow.h"
#include "forms/ErrorBox.h"
#include "forms/TYu.h"
#include "platform/AwayWatch.h"
#include "platform/Clock.h"
#include "platform/TimeText.h"
#include "store/TYUtilsU.h"

namespace {
// Searches the day list's top-level rows by the key column and returns the first match, or null
// when no row carries the key.
QTreeWidgetItem* RowOfKey(const QTreeWidget* list, const QString& actNum)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(KeyColumn) == actNum)
            return list->topLevelItem(i);
    return nullptr;
}

int64_t Milliseconds(double days)
{
    // Converts a fraction of a day to whole milliseconds, rounded to the nearest: 0.5 days gives
    // 43,200,000.
    return std::llround(days * 86400000.0);
}
} // namespace

void TfrmTalmo::BuildAwayWatch()
{
    awayMonitor = new AwayMonitor(this);
    // The stretch is taken by reference, which holds because RunGuarded runs the lambda at once,
    // while the signal's argument still exists.
    connect(awayMonitor, &AwayMonitor::CameBack, this,
            [this](const AwayStretch& stretch) { RunGuarded([this, &stretch] { AskAboutAbsence(stretch); }); });

    // The tray icon reaches the window only through these callbacks.
    TTrayIcon::Window window;
    window.todaysActivities = [this] { return TodaysActivities(); };
    window.start = [this](const QString& actNum) { StartTodaysActivity(actNum); };
    window.stop = [this] { StopTiming(); };
    // Shown means visible and not minimized, the same test that ShowOrHideWindow makes.
    window.isShown = [this] { return isVisible() && !isMinimized(); };
    window.showOrHide = [this] { ShowOrHideWindow(); };
    window.quit = [this] { QuitProgram(); };
    trayIcon = new TTrayIcon(this, std::move(window));
}

void TfrmTalmo::AskAboutAbsence(const AwayStretch& stretch)
{
    // The time stays credited, and the clock keeps ticking, until the user has answered.
    const AwayAnswer answer =
        TfrmComingBack::Ask(this, stretch, QString::fromStdString(GetActDescription(stretch.actNum)));
    // Settle runs after every answer, Keep included; with Keep the credits it returns are dropped
    // and the time stays.
    const std::vector<AwayCredit> credits = awayMonitor->Settle();
    if (answer == AwayAnswer::Keep)
        return;
    // DiscardAndStop stops timing before discarding; any answer other than Keep discards the
    // credits.
    if (answer == AwayAnswer::DiscardAndStop)
        StopTiming();
    DiscardAwayTime(credits);
}

void TfrmTalmo::DiscardAwayTime(const std::vector<AwayCredit>& credits)
{
    // A credit whose day has no record for its activity is skipped.
    for (const AwayCredit& credit : credits) {
        const auto& indices = InfoList.IndicesOfDay(credit.day);
        const auto record = std::find_if(indices.begin(), indices.end(), [&credit](std::size_t index) {
            return InfoList[index].ActNum == credit.actNum;
        });
        if (record == indices.end())
            continue;
        const AInfo& info = InfoList[*record];
        // Working in whole milliseconds: a time of 0.25 days (21,600,000 ms) less a credit of 0.1
        // (8,640,000 ms) gives 12,960,000 ms, which is 0.15 days.
        const double before = info.TimeSpend;
        // Never below zero, should the time have been corrected by hand meanwhile.
        const double after =
            static_cast<double>(std::max<int64_t>(Milliseconds(before) - Milliseconds(credit.amount), 0)) / 86400000.0;
        // The record's note is written back unchanged, with only the time reduced.
        UpdateInfo(credit.day, credit.actNum, info.Note, after);
        // Only the day in view has rows to refresh; a credit on any other day changes the stored
        // records alone.
        if (credit.day != ShownDay())
            continue;
        if (QTreeWidgetItem* row = RowOfKey(lvAct, QString::fromStdString(credit.actNum))) {
            row->setText(TimeColumn, QString::fromStdString(TimeToStr(after)));
            // The total falls by the time actually removed, which is less than the credit when the
            // result was clamped at zero.
            TotalTimeToday -= before - after;
            UpdateTotalTime();
            // The window title shows caption / time only for the selected row when it is running.
            if (row == SelectedRow() && IsRowRunning(row))
                SetApplicationTitle(row->text(CaptionColumn) + QStringLiteral(" / ") + row->text(TimeColumn));
        }
    }
    // The tray update and the save run once, after all credits, even when no credit applied.
    ShowRunningInTray();
    SaveInfo();
}

void TfrmTalmo::StartTodaysActivity(const QString& actNum)
{
    // When another day is in view, the picker moves to now, because the tray offers today's
    // activities.
    if (ShownDay() != DayNumber(Clock::Now()))
        SetPickerValue(calAct, Clock::Now());
    QTreeWidgetItem* row = RowOfKey(lvAct, actNum);
    // An unknown key, or a row that already runs, leaves everything as it is.
    if (!row || IsRowRunning(row))
        return;
    if (row == SelectedRow()) {
        // The selected row restarts as a click on it restarts it.
        SelectJustDone = false;
        lvActClick();
    } else {
        // Another row is only made current here; whatever follows comes from the list's own
        // handling of the change.
        lvAct->setCurrentItem(row);
    }
}

void TfrmTalmo::StopTiming()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row || !IsRowRunning(row))
        return;
    // As in StartTodaysActivity, SelectJustDone is cleared before the click on the selected row is
    // simulated.
    SelectJustDone = false;
    lvActClick();
}

void TfrmTalmo::ShowOrHideWindow()
{
    if (isVisible() && !isMinimized()) {
        hide();
        return;
    }
    // Only the minimized bit is cleared, so a maximized state survives before the window is shown,
    // raised and activated.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfrmTalmo::QuitProgram()
{
    // The flag is set only while close() runs, and it is reset whatever close() returns.
    quitRequested_ = true;
    const bool closed = close();
    quitRequested_ = false;
    // The application quits only if the window accepted the close.
    if (closed)
        QCoreApplication::quit();
}

std::vector<TTrayIcon::Activity> TfrmTalmo::TodaysActivities() const
{
    const int32_t today = DayNumber(Clock::Now());
    QTreeWidgetItem* running = SelectedRow();
    // A running row counts only when the day in view is today; otherwise no tray entry is marked
    // as running.
    const QString runningKey =
        running && IsRowRunning(running) && ShownDay() == today ? running->text(KeyColumn) : QString();
    std::vector<TTrayIcon::Activity> activities;
    for (std::size_t index : InfoList.IndicesOfDay(today)) {
        const AInfo& info = InfoList[index];
        const QString key = QString::fromStdString(info.ActNum);
        activities.push_back({QString::fromStdString(GetActDescription(info.ActNum)), key, key == runningKey});
    }
    // The stable sort ignores case, so entries with equal descriptions keep the order of the day's
    // records.
    std::stable_sort(activities.begin(), activities.end(), [](const auto& a, const auto& b) {
        return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
    });
    return activities;
}

void TfrmTalmo::ShowRunningInTray()
{
    QTreeWidgetItem* row = SelectedRow();
    // When nothing runs, the tray gets an empty caption and an empty time.
    if (row && IsRowRunning(row))
        trayIcon->ShowState(row->text(CaptionColumn), row->text(TimeColumn));
    else
        trayIcon->ShowState(QString(), QString());
}
