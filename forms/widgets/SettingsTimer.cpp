#include "forms/widgets/SettingsTimer.h"

int32_t TimerPeriod(int32_t count, int32_t millisecondsPerUnit)
{
    // Formed in 64 bits and cut to 32 bits explicitly: a signed 32-bit overflow would be undefined.
    const int64_t product = int64_t{count} * int64_t{millisecondsPerUnit};
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(product)));
}

SettingsTimer::SettingsTimer(QObject* parent, int32_t interval, std::function<void()> onTimer)
    : QObject(parent), interval_(interval), onTimer_(std::move(onTimer))
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { onTimer_(); });
    Restart();
}

void SettingsTimer::SetInterval(int32_t interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    Restart();
}

void SettingsTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void SettingsTimer::Restart()
{
    timer_.stop();
    // The period is an unsigned count of milliseconds: 0 never ticks, and a negative product means a wait of more
    // than 24 days, which a desktop session never reaches.
    if (!enabled_ || interval_ <= 0)
        return;
    timer_.start(interval_);
}
