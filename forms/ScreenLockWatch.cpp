/*
 * Combines two independent flags into IsLocked: the screen saver's state from the session bus and
 * logind's lock state for this process's session. LockedChanged is emitted only when their OR
 * flips, not on every announcement. The screen saver subscription is made at once in the
 * constructor. The logind session path is asked for asynchronously, and its Lock, Unlock and
 * PropertiesChanged signals are subscribed to only once the reply arrives. A source that cannot be
 * reached leaves its flag false.
 */
#include "forms/ScreenLockWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <unistd.h>

namespace {
const QString LogindService = QStringLiteral("org.freedesktop.login1");
const QString LogindSession = QStringLiteral("org.freedesktop.login1.Session");
} // namespace

ScreenLockWatch::ScreenLockWatch(QObject* parent) : QObject(parent)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        // Desktops announce it from different services and paths; any sender counts.
        session.connect(QString(), QString(), QStringLiteral("org.freedesktop.ScreenSaver"),
                        QStringLiteral("ActiveChanged"), this, SLOT(SetScreenSaverActive(bool)));
    }
    WatchLogindSession();
}

void ScreenLockWatch::WatchLogindSession()
{
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected())
        return;
    // Asked without waiting, so that a slow or missing logind never holds up the start.
    QDBusMessage ask = QDBusMessage::createMethodCall(LogindService, QStringLiteral("/org/freedesktop/login1"),
                                                      QStringLiteral("org.freedesktop.login1.Manager"),
                                                      QStringLiteral("GetSessionByPID"));
    // logind looks the session up by the process ID, passed as an unsigned 32-bit value.
    ask << static_cast<uint>(getpid());
    auto* watcher = new QDBusPendingCallWatcher(system.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        // deleteLater frees the watcher once this handler has returned, not while it is still
        // being read.
        call->deleteLater();
        QDBusPendingReply<QDBusObjectPath> reply = *call;
        // If logind is missing, or the process has no session, there is no session path and no
        // logind subscriptions are made.
        if (reply.isError())
            return;
        const QString path = reply.value().path();
        QDBusConnection bus = QDBusConnection::systemBus();
        // The SLOT strings are matched by name and signature only at run time, so they must keep
        // matching the slot declarations.
        bus.connect(LogindService, path, LogindSession, QStringLiteral("Lock"), this, SLOT(OnSessionLock()));
        bus.connect(LogindService, path, LogindSession, QStringLiteral("Unlock"), this, SLOT(OnSessionUnlock()));
        bus.connect(LogindService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(OnSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    });
}

void ScreenLockWatch::SetScreenSaverActive(bool active)
{
    Change(screenSaverActive_, active);
}

void ScreenLockWatch::SetSessionLocked(bool locked)
{
    Change(sessionLocked_, locked);
}

void ScreenLockWatch::OnSessionLock()
{
    SetSessionLocked(true);
}

void ScreenLockWatch::OnSessionUnlock()
{
    SetSessionLocked(false);
}

void ScreenLockWatch::OnSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList&)
{
    // Only a LockedHint change on the session interface counts; any other property change is
    // ignored.
    const auto hint = changed.find(QStringLiteral("LockedHint"));
    if (interface == LogindSession && hint != changed.end())
        SetSessionLocked(hint->toBool());
}

void ScreenLockWatch::Change(bool& flag, bool value)
{
    // For example, with the screen saver active and the session then locking, IsLocked was already
    // true, so nothing is emitted. When the screen saver then ends while the session stays locked,
    // nothing is emitted either. Only the unlock emits false.
    const bool was = IsLocked();
    flag = value;
    if (IsLocked() != was)
        emit LockedChanged(IsLocked());
}
