/*
 * Sends each message to the session bus notification service with Notify, passing the id of the
 * message currently shown so the new one replaces it. The service's ActionInvoked and
 * NotificationClosed signals are connected once, on the first message. They are turned into
 * ActionInvoked signals for the current message only, and reset the id when it closes. The first
 * failed call marks the service as absent, and from then on messages go to the tray balloon.
 */
#include "forms/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "forms/TrayIcon.h"

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::Show(const QString& text, const std::vector<Action>& actions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Once a call has failed, the bus is never tried again for the life of this object.
    if (noService_ || !bus.isConnected()) {
        ShowInBalloon(text);
        return;
    }
    if (!listening_) {
        listening_ = true;
        // The service's signals are subscribed on the first message only, so later messages add no
        // duplicate connections.
        bus.connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                    SLOT(OnActionInvoked(uint, QString)));
        bus.connect(Service, Path, Service, QStringLiteral("NotificationClosed"), this, SLOT(OnClosed(uint, uint)));
    }
    QStringList pairs;
    // The notification protocol wants actions as one flat list of alternating key and caption.
    for (const Action& action : actions)
        pairs << action.key << action.caption;
    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // Application, the one to replace, icon, summary, body, actions, hints, and no expiry of our own.
    notify << QStringLiteral("Tallymar") << shownId_ << QStringLiteral("org.tallymar.Tallymar")
           << QStringLiteral("Tallymar") << text << pairs
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("org.tallymar.Tallymar")}} << int(-1);
    // The call runs asynchronously with a 5 second timeout, so the window is not blocked. The
    // watcher is parented here and deletes itself once the call finishes.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, text](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) {
            // An error or a timeout also counts as an absent service. This message is shown in the
            // balloon at once.
            noService_ = true;
            ShowInBalloon(text);
            return;
        }
        // This id is passed as the one to replace the next time, and it filters the service's
        // signals.
        shownId_ = reply.value();
    });
}

void DesktopNotifier::ShowInBalloon(const QString& text)
{
    // Without a tray icon the message is dropped.
    if (tray_)
        tray_->ShowMessage(text);
}

void DesktopNotifier::OnActionInvoked(uint id, const QString& key)
{
    // Id 0 means no message is on show. Signals about other programs' notifications share the
    // service and are ignored.
    if (id != 0 && id == shownId_)
        emit ActionInvoked(key);
}

void DesktopNotifier::OnClosed(uint id, uint)
{
    // Once the message is closed the id is cleared, so the next Notify makes a new message instead
    // of replacing one that is gone.
    if (id == shownId_)
        shownId_ = 0;
}
