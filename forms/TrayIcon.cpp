#include "forms/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "forms/ErrorBox.h"
#include "forms/TextContexts.h"

namespace {
// A clock face ringed in the status light's colours: green while an activity is timed, red otherwise.
QIcon StatePicture(bool running)
{
    QIcon icon;
    for (int size : {16, 22, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const double ring = size / 8.0;
        painter.setPen(QPen(running ? QColor(0, 128, 0) : QColor(255, 0, 0), ring));
        painter.setBrush(Qt::white);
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

TrayIcon::TrayIcon(QObject* parent, Window window)
    : QObject(parent), window_(std::move(window)), menu_(new QMenu),
      hostAvailable_(QSystemTrayIcon::isSystemTrayAvailable())
{
    menu_->setObjectName(QStringLiteral("pmnuTray"));
    icon_.setContextMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, &TrayIcon::RebuildMenu);
    // A click on the icon shows or hides the window, as panels usually do.
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            window_.showOrHide();
    });
    ShowState(QString(), QString());
    RebuildMenu();
}

TrayIcon::~TrayIcon()
{
    delete menu_;
}

void TrayIcon::Show()
{
    if (hostAvailable_)
        icon_.show();
}

bool TrayIcon::InPanel() const
{
    return hostAvailable_ && icon_.isVisible();
}

void TrayIcon::ShowState(const QString& description, const QString& timeText)
{
    const bool running = !description.isEmpty();
    if (running != running_ || icon_.icon().isNull())
        icon_.setIcon(StatePicture(running));
    running_ = running;
    if (!running)
        icon_.setToolTip(TrayIconText::tr("Tallymar: nothing is being timed"));
    else if (timeText.isEmpty())
        icon_.setToolTip(TrayIconText::tr("Tallymar: %1").arg(description));
    else
        icon_.setToolTip(TrayIconText::tr("Tallymar: %1 / %2").arg(description, timeText));
}

QString TrayIcon::ToolTip() const
{
    return icon_.toolTip();
}

void TrayIcon::RebuildMenu()
{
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
