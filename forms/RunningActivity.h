#pragma once
// The activity being timed: which activity, the day record its time goes to, and since when it runs or stands
// still. It credits each tick to that record whatever day the window shows, so browsing days never stops the
// clock. The window, a tray icon, an idle detector or an undo step drive it through Start, Stop, Tick and
// SetTime, and follow it through its two signals.
#include <QObject>
#include <cstdint>
#include <string>

#include "platform/TDateTime.h"

class RunningActivity : public QObject
{
    Q_OBJECT
public:
    explicit RunningActivity(QObject* parent = nullptr);

    // Times the activity's record of the day from `now` on. Starting the activity that already runs starts it
    // anew: its start moment becomes `now`.
    void Start(int32_t day, const std::string& actNum, const std::string& description, TDateTime now);
    // Stops timing at `now`. The activity stays the one that was timed last; does nothing while nothing runs.
    void Stop(TDateTime now);
    // Adds a tick's interval (a fraction of a day) to the record while the activity runs. Returns whether it did.
    bool Tick(TDateTime interval);
    // Replaces the record's time by a corrected one (by hand, or an undo), running or not.
    void SetTime(TDateTime time);

    bool IsRunning() const { return running_; }
    // Whether an activity was started at all since the program began (it may be stopped now).
    bool HasActivity() const { return !actNum_.empty(); }
    const std::string& ActNum() const { return actNum_; }
    const std::string& Description() const { return description_; }
    int32_t Day() const { return day_; }
    // The moment of the last start, or of the stop while stopped.
    TDateTime Since() const { return since_; }
    // The time its record holds now.
    TDateTime Time() const;
    // Whether this activity is the one of that day and key.
    bool Is(int32_t day, const std::string& actNum) const { return HasActivity() && day == day_ && actNum == actNum_; }

signals:
    // Started or stopped.
    void StateChanged();
    // The record's time changed to `time`, by `added` (a tick's interval, or a correction's difference).
    void TimeChanged(TDateTime time, TDateTime added);

private:
    void WriteTime(TDateTime time);

    bool running_ = false;
    int32_t day_ = 0;
    std::string actNum_;
    std::string description_;
    TDateTime since_ = 0;
    // What the record was last given; stands in for it when the day has no record of the activity.
    TDateTime time_ = 0;
};
