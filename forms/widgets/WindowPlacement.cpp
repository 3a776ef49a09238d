#include "forms/widgets/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {
// Watches the window until its first frame is known; all state of the placement lives here.
class WindowPlacement : public QObject
{
public:
    explicit WindowPlacement(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("windowPlacement"));
        window->installEventFilter(this);
        // The frame may become known without an event of the window's own, so it is also looked for a while.
        frameWatch_.setInterval(50);
        connect(&frameWatch_, &QTimer::timeout, this, [this] {
            ++frameChecks_;
            SettleOnceFramed();
            if (settled_)
                return;
            // Some window managers announce the frame after the last configure event, so the toolkit keeps
            // reporting none: a change of one pixel makes it look again, and the size is put right after.
            if (frameChecks_ == NudgeAfterChecks)
                window_->resize(window_->size() + QSize(0, 1));
            else if (frameChecks_ == NudgeAfterChecks + 4)
                FitToOuterSize();
            else if (frameChecks_ > 60)
                frameWatch_.stop();
        });
    }

    static WindowPlacement* Of(QWidget* window)
    {
        auto* placement =
            window->findChild<WindowPlacement*>(QStringLiteral("windowPlacement"), Qt::FindDirectChildrenOnly);
        return placement ? placement : new WindowPlacement(window);
    }

    void SetOuterSize(QSize outer)
    {
        outer_ = outer;
        FitToOuterSize();
    }

    void CentreOnFirstShow() { centre_ = true; }

    void PlaceAt(QPoint topLeft)
    {
        place_ = topLeft;
        FitToOuterSize();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                FitToOuterSize();
                Place();
                frameWatch_.start();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            SettleOnceFramed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Once the frame is known, the inner size and the place are corrected, once.
    void SettleOnceFramed()
    {
        if (!shown_ || settled_ || FrameMargins().isEmpty())
            return;
        settled_ = true;
        frameWatch_.stop();
        if (NormalState() && ((outer_.isValid() && FrameSize() != FittedOuterSize()) || !InsideArea())) {
            FitToOuterSize();
            Place();
        }
    }

    QSize FrameSize() const { return window_->frameGeometry().size(); }

    // What the frame adds to the window's size; nothing while the frame is unknown. While the window manager is
    // still building the frame the toolkit may report one smaller than the window, which counts as unknown.
    QSize FrameMargins() const
    {
        const QSize margins = FrameSize() - window_->size();
        const bool plausible = margins.width() >= 0 && margins.height() >= 0 && margins.width() <= MaxFrame &&
                               margins.height() <= MaxFrame;
        return plausible ? margins : QSize(0, 0);
    }
    bool NormalState() const
    {
        return !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    }

    // The screen area the window belongs on: the one holding its stored place, else its own screen's. A place
    // on a monitor that is gone belongs to no screen, and the window comes back to its own.
    QRect Area() const
    {
        QScreen* screen = place_ ? QGuiApplication::screenAt(*place_) : nullptr;
        if (!screen)
            screen = window_->screen();
        return screen ? screen->availableGeometry() : QRect();
    }

    // The outer size asked for, no larger than the screen's available area, so that the title bar and the
    // borders stay within reach.
    QSize FittedOuterSize() const
    {
        const QRect area = Area();
        return area.isValid() ? outer_.boundedTo(area.size()) : outer_;
    }

    bool InsideArea() const
    {
        const QRect area = Area();
        return !area.isValid() || area.contains(window_->frameGeometry());
    }

    void FitToOuterSize()
    {
        if (!outer_.isValid() || !NormalState())
            return;
        window_->resize(FittedOuterSize() - FrameMargins());
    }

    void Place()
    {
        if (!NormalState())
            return;
        const QRect area = Area();
        if (!area.isValid())
            return;
        const QSize outer = FrameSize();
        QPoint topLeft;
        if (place_)
            topLeft = *place_;
        else if (centre_)
            topLeft =
                QPoint(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
        else
            topLeft = window_->frameGeometry().topLeft();
        // Brought inside the area, the top-left corner (and so the title bar) first when the window is larger.
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
        window_->move(topLeft);
    }

    static constexpr int NudgeAfterChecks = 6;
    static constexpr int MaxFrame = 200;

    QWidget* window_;
    QSize outer_;
    bool centre_ = false;
    std::optional<QPoint> place_;
    bool shown_ = false;
    bool settled_ = false;
    QTimer frameWatch_;
    int frameChecks_ = 0;
};
} // namespace

void SetOuterSize(QWidget* window, QSize outer)
{
    WindowPlacement::Of(window)->SetOuterSize(outer);
}

void CentreOnFirstShow(QWidget* window)
{
    WindowPlacement::Of(window)->CentreOnFirstShow();
}

void PlaceOnFirstShow(QWidget* window, QPoint topLeft)
{
    WindowPlacement::Of(window)->PlaceAt(topLeft);
}
