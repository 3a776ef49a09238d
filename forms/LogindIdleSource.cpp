/*
 * Reads the idle time from logind in two asynchronous system-bus calls: GetSessionByPID for this
 * process, whose session path is kept for later asks, then the session's properties. Each reply
 * reports through Answer: no value on an error, zero when IdleHint is false, and otherwise the
 * milliseconds since the hint was set.
 */
#include "forms/LogindIdleSource.h"
#include "forms/TextContexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>
#include <ctime>
#include <unistd.h>

namespace {
const QString LogindService = QStringLiteral("org.freedesktop.login1");

// Microseconds on CLOCK_MONOTONIC, the clock that the code takes IdleSinceHintMonotonic to count
// on.
int64_t MonotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}
} // namespace

void LogindIdleSource::Ask()
{
    // Only one question is in flight at a time.
    if (Asking())
        return;
    BeginAsking();
    if (!sessionPath_.isEmpty()) {
        AskSession();
        return;
    }
    QDBusMessage question = QDBusMessage::createMethodCall(LogindService, QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.login1.Manager"),
                                                           QStringLiteral("GetSessionByPID"));
    question << static_cast<uint>(getpid());
    // Each call gives up after 5000 ms, which ends as an error reply.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(question, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        // The watcher is owned by this object; deleteLater frees it once its handler has returned.
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError()) {
            Answer(std::nullopt);
            return;
        }
        sessionPath_ = reply.value().path();
        AskSession();
    });
}

void LogindIdleSource::AskSession()
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        LogindService, sessionPath_, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    question << QStringLiteral("org.freedesktop.login1.Session");
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(question, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *call;
        if (reply.isError() || !reply.value().contains(QStringLiteral("IdleHint"))) {
            Answer(std::nullopt);
            return;
        }
        const QVariantMap properties = reply.value();
        if (!properties.value(QStringLiteral("IdleHint")).toBool()) {
            Answer(0);
            return;
        }
        const auto since =
            static_cast<int64_t>(properties.value(QStringLiteral("IdleSinceHintMonotonic")).toULongLong());
        // E.g. now at 10 000 000 µs and the hint set at 4 000 000 µs gives 6 000 000 µs, answered
        // as 6000 ms; a hint time later than now gives 0.
        Answer(std::max<int64_t>(MonotonicMicroseconds() - since, 0) / 1000);
    });
}

QString LogindIdleSource::Description() const
{
    return AwayText::tr("the login manager (logind)");
}
