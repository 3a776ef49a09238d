/*
 * Joins an idle source, the screen lock watch and AwayWatch. A timer polls every PollMilliseconds,
 * but only after Start, while timing, and with a threshold above zero; a lock change also polls at
 * once. Each poll reaches Look, which hands the time, idle time and lock state to the watch and
 * raises CameBack for a pending absence. An AskedIdleSource replies later, so Poll only asks it,
 * and its Answered signal calls Look.
 */
#include "forms/AwayMonitor.h"

#include <QApplication>

#include "forms/AskedIdleSource.h"
#include "forms/IdleSourceChoice.h"
#include "forms/ScreenLockWatch.h"
#include "forms/TextContexts.h"
#include "platform/Clock.h"
#include "platform/IdleSource.h"

namespace {
QString SourceText(const QString& description)
{
    if (description.isEmpty())
        return AwayText::tr("This desktop offers no idle time: only the screen lock is watched.");
    return AwayText::tr("Time away is read from %1 and the screen lock.").arg(description);
}
} // namespace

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
    lockWatch_ = new ScreenLockWatch(this);
    // The lock is seen the moment it comes and goes, not at the next poll.
    connect(lockWatch_, &ScreenLockWatch::LockedChanged, this, &AwayMonitor::Poll);
    connect(lockWatch_, &ScreenLockWatch::LockedChanged, this, &AwayMonitor::LockedChanged);
    // A source set before Start skips the search; otherwise the search's result is taken only if
    // no source was set meanwhile.
    if (idleSource_) {
        idleSourceText_ = SourceText(AwayText::tr("a source of its own"));
        emit IdleSourceFound();
    } else {
        IdleSourceChoice::Begin(this, [this](std::unique_ptr<IdleSource> source, const QString& description) {
            if (!idleSource_)
                SetIdleSource(std::move(source));
            idleSourceText_ = SourceText(description);
            emit IdleSourceFound();
        });
    }
    UpdatePolling();
}

void AwayMonitor::SetIdleSource(std::unique_ptr<IdleSource> source)
{
    idleSource_ = std::move(source);
    // Answers reach the watch only while timing, so an answer requested through ReadIdleOnce when
    // nothing is timed feeds only its own callback.
    if (auto* asked = dynamic_cast<AskedIdleSource*>(idleSource_.get()))
        connect(asked, &AskedIdleSource::Answered, this, [this, asked] {
            if (timing_)
                Look(asked->IdleMilliseconds());
        });
}

void AwayMonitor::SetThresholdMinutes(int32_t minutes)
{
    watch_.SetThresholdMinutes(minutes);
    UpdatePolling();
}

void AwayMonitor::SetTiming(bool timing)
{
    if (timing == timing_)
        return;
    timing_ = timing;
    UpdatePolling();
    // A first look gives the watch the user's last input before the first poll.
    if (timing_ && started_)
        Poll();
}

void AwayMonitor::UpdatePolling()
{
    // A threshold of zero or less keeps the timer stopped.
    if (started_ && timing_ && watch_.ThresholdMinutes() > 0)
        poll_.start();
    else
        poll_.stop();
}

void AwayMonitor::Credited(int32_t day, const std::string& actNum, double amount)
{
    watch_.Credited(Clock::Now(), day, actNum, amount);
}

bool AwayMonitor::IsLocked() const
{
    return lockWatch_ && lockWatch_->IsLocked();
}

void AwayMonitor::Poll()
{
    // Look still runs with no idle time, so the lock state keeps reaching the watch.
    if (!timing_ || !idleSource_) {
        // Nothing timed: the lock alone is looked at, and the idle time is left unread.
        Look(std::nullopt);
        return;
    }
    if (auto* asked = dynamic_cast<AskedIdleSource*>(idleSource_.get())) {
        asked->Ask();
        return;
    }
    Look(idleSource_->IdleMilliseconds());
}

void AwayMonitor::ReadIdleOnce(std::function<void(std::optional<int64_t>)> done)
{
    auto* asked = dynamic_cast<AskedIdleSource*>(idleSource_.get());
    if (!asked) {
        // A source that answers directly replies at once; with no source at all, done gets
        // nothing.
        done(idleSource_ ? idleSource_->IdleMilliseconds() : std::nullopt);
        return;
    }
    // Held in a shared_ptr so the lambda can disconnect itself after the first answer, which makes
    // it fire once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(asked, &AskedIdleSource::Answered, this, [asked, connection, done = std::move(done)] {
        QObject::disconnect(*connection);
        done(asked->IdleMilliseconds());
    });
    asked->Ask();
}

void AwayMonitor::Look(std::optional<int64_t> idleMilliseconds)
{
    watch_.Observe(Clock::Now(), idleMilliseconds, IsLocked());
    // One question at a time, and never on top of another modal window: it waits for the next poll.
    if (watch_.Pending() && !asking_ && !QApplication::activeModalWidget()) {
        // Guards against a nested Look, run while CameBack's handlers are busy, raising a second
        // question.
        asking_ = true;
        emit CameBack(*watch_.Pending());
        asking_ = false;
    }
    emit Looked();
}

std::vector<AwayCredit> AwayMonitor::Settle()
{
    return watch_.Settle();
}
