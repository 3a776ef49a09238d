#pragma once
// A timer with a period in whole milliseconds, as the settings give it.
// A period of 0 stops the timer; a period that does not fit a positive int (a negative product of the settings,
// taken as an unsigned count) never ticks in practice; setting the period it already has leaves a running
// countdown undisturbed. The handler runs as given: one that may fail comes wrapped in the program's error report.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

// The period for a count of seconds or minutes: count × unit milliseconds in 32-bit arithmetic. A product beyond
// the 32-bit range wraps, as the period is a 32-bit count of milliseconds.
int32_t TimerPeriod(int32_t count, int32_t millisecondsPerUnit);

class SettingsTimer : public QObject
{
    Q_OBJECT
public:
    explicit SettingsTimer(QObject* parent, int32_t interval, std::function<void()> onTimer);

    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t interval);
    void SetEnabled(bool enabled);
    // True while a countdown runs, i.e. the timer will tick.
    bool IsActive() const { return timer_.isActive(); }
    // Milliseconds left until the next tick; -1 when the timer will not tick.
    int RemainingTime() const { return timer_.remainingTime(); }
    // For tests: run the tick handler as the timer would.
    void Fire() { onTimer_(); }

private:
    void Restart();

    QTimer timer_;
    int32_t interval_;
    bool enabled_ = true;
    std::function<void()> onTimer_;
};
