#pragma once
// Whether the screen is locked or the screen saver runs, as the desktop announces it on D-Bus: the session's
// org.freedesktop.ScreenSaver "ActiveChanged" signal and, where logind runs, its session's "Lock"/"Unlock"
// signals and "LockedHint" property. Without a bus, or on a desktop that announces neither, the screen simply
// never reads as locked.
#include <QObject>
#include <QVariantMap>

class ScreenLockWatch : public QObject
{
    Q_OBJECT
public:
    explicit ScreenLockWatch(QObject* parent = nullptr);

    bool IsLocked() const { return screenSaverActive_ || sessionLocked_; }

public slots:
    // What the desktop announced; the D-Bus signals arrive here.
    void SetScreenSaverActive(bool active);
    void SetSessionLocked(bool locked);

signals:
    void LockedChanged(bool locked);

private slots:
    void OnSessionLock();
    void OnSessionUnlock();
    void OnSessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&);

private:
    void WatchLogindSession();
    void Change(bool& flag, bool value);

    bool screenSaverActive_ = false;
    bool sessionLocked_ = false;
};
