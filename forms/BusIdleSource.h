#pragma once
// The idle time from a method of a desktop service on the session bus: GNOME's idle monitor (GetIdletime), which
// sees all input under Wayland and X11, or the freedesktop screen saver (GetSessionIdleTime) of KDE Plasma and
// others. Both answer in milliseconds.
#include "forms/AskedIdleSource.h"

class BusIdleSource : public AskedIdleSource
{
    Q_OBJECT
public:
    enum class Service
    {
        GnomeIdleMonitor,
        FreedesktopScreenSaver,
    };

    BusIdleSource(Service service, QObject* parent = nullptr);

    void Ask() override;
    QString Description() const override;

private:
    Service service_;
};
