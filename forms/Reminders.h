#pragma once
// Reminds the user of the timer with a desktop notification: "Nothing is being timed." after a while at the desk
// with nothing timed, and "<activity> has run for 4:00:00." after a long run of one activity. Each offers two
// buttons; the window carries out what they ask. No reminder is shown while the question about time away is open.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ReminderSchedule.h"

class AwayMonitor;
class DesktopNotifier;
class RunningActivity;

class Reminders : public QObject
{
    Q_OBJECT
public:
    // What the reminders' buttons ask of the window.
    struct Window
    {
        // Start the activity of today, as a click on its row does, as one step of undo.
        std::function<void(const std::string& actNum)> start;
        // Stop timing, as one step of undo.
        std::function<void()> stop;
        std::function<void()> show;
    };

    Reminders(RunningActivity* running, AwayMonitor* away, DesktopNotifier* notifier, QObject* parent = nullptr);
    void SetWindow(Window window) { window_ = std::move(window); }

    void SetNothingTimedMinutes(int32_t minutes);
    void SetLongRunHours(int32_t hours);
    // Starts counting; done once the window is up.
    void Start();
    // Shows the reminder that is due now, if any; its timer calls it.
    void Check();
    // Whether a check waits for the idle time.
    bool Reading() const { return reading_; }

signals:
    // A reminder was just shown.
    void Reminded(Reminder reminder);

public:
    // No input for this long counts as away: a reminder nobody sees only piles up.
    static constexpr int64_t AwayMilliseconds = 120000;

private:
    void Schedule();
    void Remind(Reminder reminder);
    void OnAction(const QString& key);

    RunningActivity* running_;
    AwayMonitor* away_;
    DesktopNotifier* notifier_;
    Window window_;
    ReminderSchedule schedule_;
    QTimer timer_;
    bool started_ = false;
    bool reading_ = false;
    // What the shown reminder's buttons act on.
    Reminder shown_ = Reminder::None;
    std::string shownActNum_;
};
