#pragma once
// Watches for the user leaving the desk while an activity is timed: it polls the display server's idle time,
// listens to the desktop's screen lock, and raises CameBack when the user returns from an absence worth asking
// about. Where neither idle time nor lock can be read, it never raises anything.
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/AwayWatch.h"

class IdleSource;
class ScreenLockWatch;

class AwayMonitor : public QObject
{
    Q_OBJECT
public:
    explicit AwayMonitor(QObject* parent = nullptr);
    ~AwayMonitor() override;

    // Connects to the display server and the desktop's bus; done once the window is up, so the start stays quick.
    void Start();
    // Replaces where the idle time comes from (tests use a fake).
    void SetIdleSource(std::unique_ptr<IdleSource> source);
    ScreenLockWatch* LockWatch() const { return lockWatch_; }

    void SetThresholdMinutes(int32_t minutes);
    int32_t ThresholdMinutes() const { return watch_.ThresholdMinutes(); }
    // A tick added `amount` (a fraction of a day) to the record of this day and key just now.
    void Credited(int32_t day, const std::string& actNum, double amount);
    // Looks at the user now; raises CameBack for an absence that needs an answer, once no other window is modal.
    void Poll();
    // Ends the open question: what each record received during the absence.
    std::vector<AwayCredit> Settle();

signals:
    void CameBack(const AwayStretch& stretch);

private:
    static constexpr int PollMilliseconds = 2000;

    AwayWatch watch_;
    std::unique_ptr<IdleSource> idleSource_;
    ScreenLockWatch* lockWatch_ = nullptr;
    QTimer poll_;
    bool started_ = false;
    bool asking_ = false;
};
