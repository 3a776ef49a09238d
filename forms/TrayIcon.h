#pragma once
// The program's icon in the desktop's panel: it shows whether an activity is timed and which, and its menu starts
// an activity of today, stops timing, shows or hides the window and quits. On a desktop without a panel that
// hosts icons it stays hidden and nothing else changes.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QSystemTrayIcon;

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    struct Activity
    {
        QString description;
        QString actNum;
        bool running = false;
    };

    // What the icon asks of the main window.
    struct Window
    {
        std::function<std::vector<Activity>()> todaysActivities;
        std::function<void(const QString& actNum)> start;
        std::function<void()> stop;
        std::function<bool()> isShown;
        std::function<void()> showOrHide;
        std::function<void()> quit;
    };

    TrayIcon(QObject* parent, Window window);
    ~TrayIcon() override;

    // Shows the icon when the desktop has a place for it. Asking the desktop takes a round trip on its bus, so the
    // icon is made only here, once the window is up.
    void Show();
    // True while the icon is in the panel, so that closing the window can leave the program there.
    bool InPanel() const;
    // For tests: act as if the desktop had a panel for the icon.
    void SetHostAvailable(bool available) { hostAvailable_ = available; }

    // What runs, for the tooltip and the picture; an empty description means nothing runs.
    void ShowState(const QString& description, const QString& timeText);
    QString ToolTip() const { return toolTip_; }
    bool ShowsRunning() const { return running_; }

    // A message in a balloon by the icon, while it is in the panel; false when it is not. A click on the balloon
    // shows the window.
    bool ShowMessage(const QString& text);
    // The last message shown in a balloon.
    const QString& LastMessage() const { return lastMessage_; }

    // The menu, built anew from the window's state each time it opens.
    QMenu* Menu() const { return menu_; }
    void RebuildMenu();

private:
    Window window_;
    QSystemTrayIcon* icon_ = nullptr;
    QMenu* menu_;
    // Unknown until the icon is first shown, unless a test set it.
    std::optional<bool> hostAvailable_;
    bool running_ = false;
    QString toolTip_;
    QString lastMessage_;
};
