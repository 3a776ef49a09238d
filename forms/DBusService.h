#pragma once
// The running window on the session bus, so that a desktop shortcut, a panel or a script can start and stop
// timing and read what runs: name org.tallymar.Tallymar, object /org/tallymar/Tallymar, interface
// org.tallymar.Tallymar1 (data/org.tallymar.Tallymar1.xml describes it, and is what the object says it offers).
// Every start and stop goes through the running activity as a click does, and is one step of undo.
#include <QDBusVirtualObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "forms/TimingChangeCommand.h"

class MainWindow;
class QUndoStack;
class RunningActivity;

class DBusService : public QDBusVirtualObject
{
    Q_OBJECT
public:
    struct Window
    {
        RunningActivity* running = nullptr;
        QUndoStack* undoStack = nullptr;
        TimingSteps steps;
        // Whether the window waits for an answer in a dialog; changes wait until it has one.
        std::function<bool()> busy;
        // The folder of the data files, absolute.
        QString dataFolder;
    };

    static inline const QString ServiceName = QStringLiteral("org.tallymar.Tallymar");
    static inline const QString ObjectPath = QStringLiteral("/org/tallymar/Tallymar");
    static inline const QString InterfaceName = QStringLiteral("org.tallymar.Tallymar1");

    DBusService(Window window, QObject* parent);

    // Puts the object on the session bus and asks for the name; a window that finds the name taken waits in the
    // bus's queue for it. Returns false when there is no session bus.
    bool Register();
    bool Registered() const { return registered_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    // What Status() answers.
    QVariantMap Status() const;

private:
    QDBusMessage Call(const QDBusMessage& message);
    QDBusMessage Properties(const QDBusMessage& message) const;
    QVariantMap PropertyValues() const;
    // Starts, stops or toggles; returns the error reply, or an empty message when it went through.
    QDBusMessage Change(const QDBusMessage& message, const QString& member);
    void AnnounceState();
    void AnnounceProperties(const QStringList& names);

    Window window_;
    bool registered_ = false;
    bool announcing_ = false;
};

// Offers the main window's running activity on the session bus, once the window has shown and painted itself.
void OfferDBusService(MainWindow* window);
