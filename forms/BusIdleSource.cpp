/*
 * Asks a desktop service on the session bus for the idle time without blocking, and hands the
 * result to the base class through Answer. Ask builds the chosen service's method call, marks a
 * question as open with BeginAsking, and a pending-call watcher delivers the reply later from the
 * event loop.
 */
#include "forms/BusIdleSource.h"
#include "forms/TextContexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariant>

BusIdleSource::BusIdleSource(Service service, QObject* parent) : AskedIdleSource(parent), service_(service) {}

void BusIdleSource::Ask()
{
    // Only one question is open at a time: an Ask made before the last one was answered does
    // nothing.
    if (Asking())
        return;
    const bool gnome = service_ == Service::GnomeIdleMonitor;
    const QDBusMessage question =
        gnome ? QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                               QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                               QStringLiteral("GetIdletime"))
              : QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                    QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"));
    BeginAsking();
    // A service that hangs must not keep the next look waiting for long.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        // The watcher is deleted once control is back in the event loop, not inside its own
        // finished signal.
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        bool read = false;
        qlonglong idle = 0;
        // An error reply, a timeout or a reply without exactly one argument leaves read false.
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
            idle = reply.arguments().constFirst().toLongLong(&read);
        // A reply that does not convert to a number, or a negative one, is answered with no value
        // rather than a time.
        Answer(read && idle >= 0 ? std::optional<int64_t>(idle) : std::nullopt);
    });
}

QString BusIdleSource::Description() const
{
    return service_ == Service::GnomeIdleMonitor ? AwayText::tr("GNOME's idle monitor")
                                                 : AwayText::tr("the desktop's screen saver service");
}
