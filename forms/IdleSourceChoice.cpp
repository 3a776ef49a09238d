/*
 * Walks through the idle-time sources, one step per call of TryNext. Bus services are asked
 * asynchronously, and the first to answer with a reading is handed to the callback. The X server
 * is opened directly. When every step has failed, the callback gets null. The object lives on the
 * heap under `parent` and deletes itself after reporting.
 */
#include "forms/IdleSourceChoice.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include "forms/AskedIdleSource.h"
#include "forms/BusIdleSource.h"
#include "forms/LogindIdleSource.h"
#include "forms/TextContexts.h"
#include "forms/X11IdleSource.h"

namespace {
// Under a Wayland session the X server only sees input to X programs: its idle time would call the user away while
// they type elsewhere.
bool InX11Session()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}
} // namespace

void IdleSourceChoice::Begin(QObject* parent, Done done)
{
    (new IdleSourceChoice(parent, std::move(done)))->TryNext();
}

void IdleSourceChoice::TryNext()
{
    // Post-increment: the step that runs now is the old count, so a step that produces nothing
    // moves straight on to the next.
    switch (tried_++) {
    case 0:
        if (QDBusConnection::sessionBus().isConnected())
            candidate_ = std::make_unique<BusIdleSource>(BusIdleSource::Service::GnomeIdleMonitor);
        break;
    case 1:
        if (QDBusConnection::sessionBus().isConnected())
            candidate_ = std::make_unique<BusIdleSource>(BusIdleSource::Service::FreedesktopScreenSaver);
        break;
    case 2:
        if (InX11Session())
            if (std::unique_ptr<IdleSource> x11 = X11IdleSource::Open()) {
                Finish(std::move(x11), AwayText::tr("the X server"));
                return;
            }
        break;
    case 3:
        if (QDBusConnection::systemBus().isConnected())
            candidate_ = std::make_unique<LogindIdleSource>();
        break;
    default:
        Finish(nullptr, QString());
        return;
    }
    if (!candidate_) {
        TryNext();
        return;
    }
    connect(candidate_.get(), &AskedIdleSource::Answered, this, [this](bool read) {
        if (!read) {
            candidate_.release()->deleteLater(); // its reply is still being handled
            TryNext();
            return;
        }
        // Detached first, so a later Answered from the chosen source no longer reaches this
        // object.
        disconnect(candidate_.get(), nullptr, this, nullptr);
        const QString description = candidate_->Description();
        Finish(std::move(candidate_), description);
    });
    candidate_->Ask();
}

void IdleSourceChoice::Finish(std::unique_ptr<IdleSource> source, const QString& description)
{
    done_(std::move(source), description);
    // Deferred, so the object outlives the signal handler that may have called Finish.
    deleteLater();
}
