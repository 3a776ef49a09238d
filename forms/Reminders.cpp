/*
 * Drives the desktop reminders from a ReminderSchedule. Changes to the running activity and to the
 * screen lock are passed into the schedule, and after each change Schedule arms a single-shot
 * timer for the next due time. When the timer fires, Check asks the schedule what is due: a long
 * run is shown at once, while a "nothing timed" reminder first reads the idle time once and is
 * postponed if the user is away. Remind postpones the schedule, records which reminder and
 * activity it showed, and hands the text and buttons to the notifier, whose button presses come
 * back to OnAction. Nothing is armed until Start has run.
 */
#include "forms/Reminders.h"

#include <algorithm>
#include <cmath>

#include "forms/AwayMonitor.h"
#include "forms/DesktopNotifier.h"
#include "forms/FileText.h"
#include "forms/RunningActivity.h"
#include "forms/TextContexts.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"

namespace {
// A run's length as hours, minutes and seconds, whatever the hours.
QString RunLength(TDateTime length)
{
    // The length is in days. It is turned into whole milliseconds, then seconds, and a negative
    // length counts as zero. For example, 1.25 days gives 108000000 ms, which is 108000 s and is
    // shown as 30:00:00.
    const int64_t seconds = std::max<int64_t>(std::llround(length * static_cast<double>(MsPerDay)) / 1000, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// These are the keys of the notification's buttons; OnAction tells the buttons apart by them.
const QString StartKey = QStringLiteral("start");
const QString ShowKey = QStringLiteral("show");
const QString KeepKey = QStringLiteral("keep");
const QString StopKey = QStringLiteral("stop");
} // namespace

Reminders::Reminders(RunningActivity* running, AwayMonitor* away, DesktopNotifier* notifier, QObject* parent)
    : QObject(parent), running_(running), away_(away), notifier_(notifier)
{
    // The timer is single-shot because Schedule arms it anew after each change and each check.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Reminders::Check);
    // Each change of timing or of the lock is told to the schedule with the time it happened, and
    // then the timer is set again.
    connect(running_, &RunningActivity::StateChanged, this, [this] {
        schedule_.TimingChanged(Clock::Now(), running_->IsRunning());
        Schedule();
    });
    connect(away_, &AwayMonitor::LockedChanged, this, [this](bool locked) {
        schedule_.LockChanged(Clock::Now(), locked);
        Schedule();
    });
    connect(notifier_, &DesktopNotifier::ActionInvoked, this, &Reminders::OnAction);
}

void Reminders::SetNothingTimedMinutes(int32_t minutes)
{
    schedule_.SetNothingTimedMinutes(minutes);
    Schedule();
}

void Reminders::SetLongRunHours(int32_t hours)
{
    schedule_.SetLongRunHours(hours);
    Schedule();
}

void Reminders::Start()
{
    // Calling Start a second time does nothing.
    if (started_)
        return;
    started_ = true;
    // Schedule keeps the timer stopped until now, so the schedule is seeded here from the present
    // running and lock state.
    schedule_.TimingChanged(Clock::Now(), running_->IsRunning());
    schedule_.LockChanged(Clock::Now(), away_->IsLocked());
    Schedule();
}

void Reminders::Schedule()
{
    const std::optional<TDateTime> due = schedule_.NextDue();
    if (!started_ || !due) {
        timer_.stop();
        return;
    }
    // This is the wait in milliseconds. A due time already past gives a negative wait, which the
    // clamp turns into zero, so the check runs at once. A due time three hours off arms the timer
    // for one hour; Check then finds nothing due and calls Schedule again.
    const double wait = (*due - Clock::Now()) * static_cast<double>(MsPerDay);
    // A timer fires no later than asked; a long wait is cut short and checked again.
    timer_.start(static_cast<int>(std::clamp(std::ceil(wait), 0.0, 3600000.0)));
}

void Reminders::Check()
{
    // While an idle read is outstanding, a second check would start another read, so it returns.
    if (!started_ || reading_)
        return;
    const Reminder due = schedule_.Due(Clock::Now());
    if (due == Reminder::None) {
        Schedule();
        return;
    }
    if (away_->Asking()) {
        // Shown once the question about the time away has been answered.
        timer_.start(5000);
        return;
    }
    // A long run is shown without the idle check.
    if (due == Reminder::LongRun) {
        Remind(due);
        return;
    }
    // Whether the user is at the desk is read only now, once, as nothing is timed.
    reading_ = true;
    away_->ReadIdleOnce([this](std::optional<int64_t> idle) {
        reading_ = false;
        // The idle time arrives later. By then the timing or the lock may have changed, so what is
        // due is asked again first.
        if (schedule_.Due(Clock::Now()) != Reminder::NothingTimed)
            return Schedule();
        // Being idle for 120000 ms or more postpones the reminder instead of showing it. An idle
        // time that could not be read lets the reminder show.
        if (idle && *idle >= AwayMilliseconds) {
            schedule_.Postpone(Clock::Now());
            return Schedule();
        }
        Remind(Reminder::NothingTimed);
    });
}

void Reminders::Remind(Reminder reminder)
{
    const TDateTime now = Clock::Now();
    // Postponing before showing keeps the same reminder from being due again at the next check.
    schedule_.Postpone(now);
    Schedule();
    // These are kept so that a button pressed later acts on what this reminder offered, even if
    // the timing has changed since.
    shown_ = reminder;
    shownActNum_ = running_->HasActivity() ? running_->ActNum() : std::string();
    const QString description = TextOfBytes(running_->Description());
    if (reminder == Reminder::LongRun) {
        notifier_->Show(AwayText::tr("%1 has run for %2.").arg(description, RunLength(now - running_->Since())),
                        {{KeepKey, AwayText::tr("Keep timing")}, {StopKey, AwayText::tr("Stop timing")}});
        emit Reminded(reminder);
        return;
    }
    std::vector<DesktopNotifier::Action> actions;
    // The Start button is offered only when there is an activity to start again.
    if (!shownActNum_.empty())
        actions.push_back({StartKey, AwayText::tr("Start %1").arg(description)});
    actions.push_back({ShowKey, AwayText::tr("Show Tallymar")});
    notifier_->Show(AwayText::tr("Nothing is being timed."), actions);
    emit Reminded(reminder);
}

void Reminders::OnAction(const QString& key)
{
    // A press reported as "default" is handled like the Show button.
    if (key == ShowKey || key == QLatin1String("default")) {
        window_.show();
    } else if (key == StartKey && shown_ == Reminder::NothingTimed && !running_->IsRunning()) {
        window_.start(shownActNum_);
    } else if (key == StopKey && shown_ == Reminder::LongRun && running_->IsRunning()) {
        window_.stop();
    } else if (key == KeepKey && shown_ == Reminder::LongRun && running_->IsRunning()) {
        // Keep timing puts the next long-run reminder off, in the same way that showing one does.
        schedule_.Postpone(Clock::Now());
        Schedule();
    }
}
