#pragma once
// Stand-ins for the desktop's services on the session bus of the test's own (the tests that use them run under
// dbus-run-session, which also stands in for the system bus): GNOME's idle monitor, the freedesktop screen saver,
// logind and the notification service. They answer from a connection of their own, so the program's
// calls really cross the bus. The idle time they report is the time since the last Input(), by the program's
// pinned clock.
//
//   FakeDesktop desktop;
//   desktop.Offer(FakeDesktop::IdleMonitor | FakeDesktop::Notifications);
//   desktop.Input();                              // the user touched a key just now
//   desktop.notifications.sent.last().body        // what the program showed
//   desktop.notifications.Invoke("stop");         // the user pressed a button of the last one
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/TDateTime.h"

class FakeIdleTime
{
public:
    void Input();
    qlonglong Milliseconds() const;
    // How many times the idle time was asked for.
    int asked = 0;

private:
    TDateTime lastInput_ = 0;
};

class FakeIdleMonitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    explicit FakeIdleMonitor(FakeIdleTime& idle) : idle_(idle) {}
public slots:
    qulonglong GetIdletime();

private:
    FakeIdleTime& idle_;
};

class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit FakeScreenSaver(FakeIdleTime& idle) : idle_(idle) {}
public slots:
    uint GetSessionIdleTime();

private:
    FakeIdleTime& idle_;
};

// logind's manager, which finds every process in the one session below.
class FakeLogindManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    QDBusObjectPath GetSessionByPID(uint pid);
};

// The session's idle hint is set from the first millisecond without input, and its moment on the monotonic clock
// is as long ago as the idle time says.
class FakeLogindSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool IdleHint READ IdleHint)
    Q_PROPERTY(qulonglong IdleSinceHintMonotonic READ IdleSinceHintMonotonic)
public:
    explicit FakeLogindSession(FakeIdleTime& idle) : idle_(idle) {}
    bool IdleHint() const;
    qulonglong IdleSinceHintMonotonic() const;

private:
    FakeIdleTime& idle_;
};

class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Sent
    {
        uint id;
        uint replaces;
        QString body;
        QStringList actions; // key, caption, key, caption ...
    };
    explicit FakeNotifications(QDBusConnection& bus) : bus_(bus) {}

    QList<Sent> sent;
    // Raises ActionInvoked for the last notification sent.
    void Invoke(const QString& key);

public slots:
    uint Notify(const QString& application, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);
    QStringList GetCapabilities();

private:
    QDBusConnection& bus_;
    uint lastId_ = 0;
};

class FakeDesktop
{
    QDBusConnection bus_; // first, as the services below keep it

public:
    enum Service
    {
        IdleMonitor = 1,
        ScreenSaver = 2,
        Notifications = 4,
        Logind = 8,
    };

    FakeDesktop();
    ~FakeDesktop();
    // Puts the services on the bus; false when the bus refused one.
    [[nodiscard]] bool Offer(int services);
    void Input() { idle.Input(); }

    FakeIdleTime idle;
    FakeNotifications notifications{bus_};

private:
    FakeIdleMonitor idleMonitor_{idle};
    FakeScreenSaver screenSaver_{idle};
    FakeLogindManager logindManager_;
    FakeLogindSession logindSession_{idle};
    QStringList offered_;
};
