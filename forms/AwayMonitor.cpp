#include "forms/AwayMonitor.h"

#include <QApplication>
#include <QGuiApplication>

#include "forms/ScreenLockWatch.h"
#include "forms/X11IdleSource.h"
#include "platform/Clock.h"
#include "platform/IdleSource.h"

AwayMonitor::AwayMonitor(QObject* parent) : QObject(parent)
{
    poll_.setInterval(PollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &AwayMonitor::Poll);
}

AwayMonitor::~AwayMonitor() = default;

void AwayMonitor::Start()
{
    if (started_)
        return;
    started_ = true;
    // Under a Wayland session the X server only sees input to X programs: its idle time would call the user away
    // while they type elsewhere, so only the screen lock counts there.
    if (!idleSource_ && QGuiApplication::platformName() == QLatin1String("xcb") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        idleSource_ = X11IdleSource::Open();
    lockWatch_ = new ScreenLockWatch(this);
    // The lock is seen the moment it comes and goes, not at the next poll.
    connect(lockWatch_, &ScreenLockWatch::LockedChanged, this, &AwayMonitor::Poll);
    SetThresholdMinutes(watch_.ThresholdMinutes());
}

void AwayMonitor::SetIdleSource(std::unique_ptr<IdleSource> source)
{
    idleSource_ = std::move(source);
}

void AwayMonitor::SetThresholdMinutes(int32_t minutes)
{
    watch_.SetThresholdMinutes(minutes);
    if (started_ && minutes > 0)
        poll_.start();
    else
        poll_.stop();
}

void AwayMonitor::Credited(int32_t day, const std::string& actNum, double amount)
{
    watch_.Credited(Clock::Now(), day, actNum, amount);
}

void AwayMonitor::Poll()
{
    const bool locked = lockWatch_ && lockWatch_->IsLocked();
    watch_.Observe(Clock::Now(), idleSource_ ? idleSource_->IdleMilliseconds() : std::nullopt, locked);
    // One question at a time, and never on top of another modal window: it waits for the next poll.
    if (!watch_.Pending() || asking_ || QApplication::activeModalWidget())
        return;
    asking_ = true;
    emit CameBack(*watch_.Pending());
    asking_ = false;
}

std::vector<AwayCredit> AwayMonitor::Settle()
{
    return watch_.Settle();
}
