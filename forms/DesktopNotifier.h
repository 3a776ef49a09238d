#pragma once
// Shows one message at a time as a desktop notification (org.freedesktop.Notifications), with buttons; a new one
// replaces the last. Where no notification service answers, the message goes to a balloon by the panel icon,
// without buttons, and where there is no icon either, nowhere.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class TrayIcon;

class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    struct Action
    {
        QString key;
        QString caption;
    };

    explicit DesktopNotifier(QObject* parent = nullptr);
    // Where the balloons go; none until the icon exists.
    void SetTray(TrayIcon* tray) { tray_ = tray; }

    // Nothing is asked of the bus before the first message.
    void Show(const QString& text, const std::vector<Action>& actions);

signals:
    // A button of the message on show was pressed; "default" is a click on the message itself.
    void ActionInvoked(const QString& key);

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnClosed(uint id, uint reason);

private:
    void ShowInBalloon(const QString& text);

    TrayIcon* tray_ = nullptr;
    bool listening_ = false;
    bool noService_ = false;
    uint shownId_ = 0;
};
