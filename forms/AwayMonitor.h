#pragma once
// Watches for the user leaving the desk while an activity is timed: it reads the desktop's idle time every few
// seconds while something is timed (and never while nothing is), listens to the desktop's screen lock, and raises
// CameBack when the user returns from an absence worth asking about. Where neither idle time nor lock can be read,
// it never raises anything.
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

    // Looks for the desktop's idle time and watches the screen lock; done once the window is up, so the start
    // stays quick.
    void Start();
    // Replaces where the idle time comes from (tests use a fake); the search at Start then keeps it.
    void SetIdleSource(std::unique_ptr<IdleSource> source);
    ScreenLockWatch* LockWatch() const { return lockWatch_; }
    // Where the idle time comes from, in words; empty until the search has ended.
    const QString& IdleSourceText() const { return idleSourceText_; }

    void SetThresholdMinutes(int32_t minutes);
    int32_t ThresholdMinutes() const { return watch_.ThresholdMinutes(); }
    // Whether an activity is timed: the idle time is read only then.
    void SetTiming(bool timing);
    // A tick added `amount` (a fraction of a day) to the record of this day and key just now.
    void Credited(int32_t day, const std::string& actNum, double amount);
    // Looks at the user now; raises CameBack for an absence that needs an answer, once no other window is modal.
    // An idle time that comes over the bus is looked at when its answer is in.
    void Poll();
    // Reads the idle time once, whatever is timed; `done` gets it, or nothing where it cannot be read.
    void ReadIdleOnce(std::function<void(std::optional<int64_t>)> done);
    bool IsLocked() const;
    // Whether the question about an absence is open.
    bool Asking() const { return watch_.Pending().has_value(); }
    // Ends the open question: what each record received during the absence.
    std::vector<AwayCredit> Settle();

signals:
    void CameBack(const AwayStretch& stretch);
    void LockedChanged(bool locked);
    // A look at the user has been taken (after the question it raised, if any).
    void Looked();
    // The search for the idle time has ended; IdleSourceText says how.
    void IdleSourceFound();

private:
    static constexpr int PollMilliseconds = 2000;

    void Look(std::optional<int64_t> idleMilliseconds);
    void UpdatePolling();

    AwayWatch watch_;
    std::unique_ptr<IdleSource> idleSource_;
    QString idleSourceText_;
    ScreenLockWatch* lockWatch_ = nullptr;
    QTimer poll_;
    bool started_ = false;
    bool timing_ = false;
    bool asking_ = false;
};
