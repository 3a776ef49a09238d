/*
 * Draws the panel icon and its menu from what the main window reports through the Window
 * callbacks. The constructor builds the menu and a default tooltip before any icon exists. Show
 * asks the desktop once whether it hosts icons and makes the icon only then, taking the picture
 * and tooltip that ShowState has kept meanwhile. The menu is built again each time it is about to
 * open, so its checks and captions follow the window.
 */
#include "forms/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "forms/ErrorBox.h"
#include "forms/TextContexts.h"

namespace {
// A clock face ringed in the status light's colours: green while an activity is timed, red otherwise.
QIcon StatePicture(bool running)
{
    QIcon icon;
    // One pixmap per size, so QIcon can hand the panel the one nearest to its own.
    for (int size : {16, 22, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const double ring = size / 8.0;
        painter.setPen(QPen(running ? QColor(0, 128, 0) : QColor(255, 0, 0), ring));
        painter.setBrush(Qt::white);
        // The ellipse is inset by half the pen width so the ring stays inside the pixmap: at 16 px
        // the pen is 2 wide and the rectangle is 1,1,14,14.
        painter.drawEllipse(QRectF(ring / 2, ring / 2, size - ring, size - ring));
        painter.setPen(QPen(QColor(0, 0, 128), size / 12.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre(size / 2.0, size / 2.0);
        painter.drawLine(centre, centre + QPointF(0, -size * 0.28));
        painter.drawLine(centre, centre + QPointF(size * 0.2, size * 0.1));
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

TrayIcon::TrayIcon(QObject* parent, Window window) : QObject(parent), window_(std::move(window)), menu_(new QMenu)
{
    menu_->setObjectName(QStringLiteral("pmnuTray"));
    connect(menu_, &QMenu::aboutToShow, this, &TrayIcon::RebuildMenu);
    ShowState(QString(), QString());
    RebuildMenu();
}

TrayIcon::~TrayIcon()
{
    delete icon_; // before its menu
    // The menu was made without a parent, so it is deleted here by hand.
    delete menu_;
}

void TrayIcon::Show()
{
    // Asked only once; a value set by SetHostAvailable is kept.
    if (!hostAvailable_)
        hostAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
    if (!*hostAvailable_)
        return;
    // Later calls only show again the icon made the first time.
    if (!icon_) {
        icon_ = new QSystemTrayIcon(StatePicture(running_), this);
        icon_->setToolTip(toolTip_);
        icon_->setContextMenu(menu_);
        // A click on the icon shows or hides the window, as panels usually do.
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                window_.showOrHide();
        });
        connect(icon_, &QSystemTrayIcon::messageClicked, this, [this] {
            if (!window_.isShown())
                window_.showOrHide();
        });
    }
    icon_->show();
}

bool TrayIcon::InPanel() const
{
    // False before the first Show, while nothing is known yet.
    return hostAvailable_.value_or(false) && icon_ && icon_->isVisible();
}

bool TrayIcon::ShowMessage(const QString& text)
{
    if (!InPanel())
        return false;
    lastMessage_ = text;
    icon_->showMessage(QStringLiteral("Tallymar"), text);
    return true;
}

void TrayIcon::ShowState(const QString& description, const QString& timeText)
{
    const bool running = !description.isEmpty();
    // The picture is redrawn only when timing starts or stops, not on each tooltip change.
    if (icon_ && running != running_)
        icon_->setIcon(StatePicture(running));
    running_ = running;
    if (!running)
        toolTip_ = TrayIconText::tr("Tallymar: nothing is being timed");
    else if (timeText.isEmpty())
        toolTip_ = TrayIconText::tr("Tallymar: %1").arg(description);
    else
        toolTip_ = TrayIconText::tr("Tallymar: %1 / %2").arg(description, timeText);
    if (icon_)
        icon_->setToolTip(toolTip_);
}

void TrayIcon::RebuildMenu()
{
    // QMenu::clear deletes the actions of the last build.
    menu_->clear();
    const auto add = [this](const QString& name, const QString& caption, std::function<void()> handler) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [handler] { RunGuarded(handler); });
        return action;
    };
    const std::vector<Activity> activities = window_.todaysActivities();
    bool anyRunning = false;
    for (const Activity& activity : activities) {
        QAction* action = add(QStringLiteral("actTrayStart"), activity.description,
                              [this, key = activity.actNum] { window_.start(key); });
        action->setCheckable(true);
        action->setChecked(activity.running);
        anyRunning = anyRunning || activity.running;
    }
    if (activities.empty())
        menu_->addAction(TrayIconText::tr("No activities today"))->setEnabled(false);
    menu_->addSeparator();
    add(QStringLiteral("actTrayStop"), TrayIconText::tr("Stop timing"), [this] {
        window_.stop();
    })->setEnabled(anyRunning || running_);
    add(QStringLiteral("actTrayShowHide"),
        window_.isShown() ? TrayIconText::tr("Hide the window") : TrayIconText::tr("Show the window"),
        [this] { window_.showOrHide(); });
    menu_->addSeparator();
    add(QStringLiteral("actTrayQuit"), TrayIconText::tr("Quit"), [this] { window_.quit(); });
}
