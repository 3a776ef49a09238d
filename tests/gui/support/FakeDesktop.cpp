#include "support/FakeDesktop.h"

#include <QDBusMessage>
#include <cmath>

#include "platform/AsciiText.h"
#include "platform/Clock.h"

void FakeIdleTime::Input()
{
    lastInput_ = Clock::Now();
}

qlonglong FakeIdleTime::Milliseconds() const
{
    return std::llround((Clock::Now() - lastInput_) * static_cast<double>(MsPerDay));
}

qulonglong FakeIdleMonitor::GetIdletime()
{
    ++idle_.asked;
    return static_cast<qulonglong>(idle_.Milliseconds());
}

uint FakeScreenSaver::GetSessionIdleTime()
{
    ++idle_.asked;
    return static_cast<uint>(idle_.Milliseconds());
}

uint FakeNotifications::Notify(const QString&, uint replaces, const QString&, const QString&, const QString& body,
                               const QStringList& actions, const QVariantMap&, int)
{
    const uint id = replaces != 0 ? replaces : ++lastId_;
    sent.append({id, replaces, body, actions});
    return id;
}

QStringList FakeNotifications::GetCapabilities()
{
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

void FakeNotifications::Invoke(const QString& key)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    signal << (sent.isEmpty() ? 0u : sent.last().id) << key;
    bus_.send(signal);
}

FakeDesktop::FakeDesktop()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fakeDesktop")))
{
    Input();
}

FakeDesktop::~FakeDesktop()
{
    for (const QString& name : offered_)
        bus_.unregisterService(name);
    bus_.unregisterObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fakeDesktop"));
}

bool FakeDesktop::Offer(int services)
{
    const auto offer = [this](const QString& name, const QString& path, QObject* object) {
        if (!bus_.registerObject(path, object, QDBusConnection::ExportAllSlots) || !bus_.registerService(name))
            return false;
        offered_ << name;
        return true;
    };
    bool all = bus_.isConnected();
    if (all && (services & IdleMonitor))
        all = offer(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                    QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &idleMonitor_);
    if (all && (services & ScreenSaver))
        all = offer(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                    &screenSaver_);
    if (all && (services & Notifications))
        all = offer(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                    &notifications);
    return all;
}
