/*
 * Answers the program's desktop calls from state the test controls. The three idle services read
 * one FakeIdleTime: each query adds one to asked and reports the time since the last Input, by the
 * program's clock. FakeDesktop opens a bus connection of its own and marks input when it is built.
 * Offer exports the requested objects and claims their names in a fixed order, and the destructor
 * gives the names and paths back and closes the connection.
 */
#include "support/FakeDesktop.h"

#include <QDBusMessage>
#include <cmath>
#include <ctime>

#include "platform/AsciiText.h"
#include "platform/Clock.h"

void FakeIdleTime::Input()
{
    lastInput_ = Clock::Now();
}

qlonglong FakeIdleTime::Milliseconds() const
{
    // TDateTime differences count days, so one second since Input, 1/86400 of a day, gives 1000 ms
    // after rounding.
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

QDBusObjectPath FakeLogindManager::GetSessionByPID(uint)
{
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_31"));
}

bool FakeLogindSession::IdleHint() const
{
    ++idle_.asked;
    // True once the rounded idle time reaches one millisecond, so false right after Input.
    return idle_.Milliseconds() > 0;
}

qulonglong FakeLogindSession::IdleSinceHintMonotonic() const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qlonglong microseconds = qlonglong{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
    // logind gives this moment in microseconds on the monotonic clock: at 50 s monotonic with 2000
    // ms idle it reports 48,000,000.
    return static_cast<qulonglong>(microseconds - idle_.Milliseconds() * 1000);
}

uint FakeNotifications::Notify(const QString&, uint replaces, const QString&, const QString&, const QString& body,
                               const QStringList& actions, const QVariantMap&, int)
{
    // A replacement keeps the id it replaces; a new notification takes the next id, starting at 1.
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
    // Id 0 when nothing was sent. The signal goes out on the fakes' own connection, so the program
    // receives it across the bus.
    signal << (sent.isEmpty() ? 0u : sent.last().id) << key;
    bus_.send(signal);
}

FakeDesktop::FakeDesktop()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fakeDesktop")))
{
    // lastInput_ starts at zero, so without this the idle time would count from the clock's zero
    // rather than from the start of the test.
    Input();
}

FakeDesktop::~FakeDesktop()
{
    for (const QString& name : offered_)
        bus_.unregisterService(name);
    bus_.unregisterObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/login1/session/_31"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fakeDesktop"));
}

bool FakeDesktop::Offer(int services)
{
    const auto offer = [this](const QString& name, const QString& path, QObject* object) {
        if (!bus_.registerObject(path, object,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) ||
            !bus_.registerService(name))
            return false;
        offered_ << name;
        return true;
    };
    // An unconnected bus offers nothing. Each later service is tried only while every earlier one
    // succeeded, so a refused ScreenSaver also leaves Notifications and Logind off.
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
    if (all && (services & Logind))
        all =
            bus_.registerObject(QStringLiteral("/org/freedesktop/login1/session/_31"), &logindSession_,
                                QDBusConnection::ExportAllProperties) &&
            offer(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"), &logindManager_);
    return all;
}
