#include "forms/widgets/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "forms/widgets/EventHook.h"

namespace {

// Long enough for the first input after the first paint to be answered before the work runs; short enough that
// nobody waits for what it brings (a panel icon, a window icon).
constexpr int SettleMs = 250;
// A window that does not paint (started hidden or minimised) gets the work after this long.
constexpr int UnpaintedMs = 1000;

class FirstPaintWork : public QObject
{
public:
    FirstPaintWork(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work))
    {
        hook_ = new EventHook(window, [this](QEvent* event) {
            if (event->type() == QEvent::Paint && !painted_) {
                painted_ = true;
                QTimer::singleShot(SettleMs, this, [this] { Run(); });
            }
            return false;
        });
        QTimer::singleShot(UnpaintedMs, this, [this] { Run(); });
    }
    // The hook calls into this object: it must not outlive it while the window's children are destroyed.
    ~FirstPaintWork() override { delete hook_; }

private:
    void Run()
    {
        if (done_)
            return;
        done_ = true;
        // Not from inside the hook's own filter: Run is always called from a timer.
        delete hook_;
        hook_ = nullptr;
        work_();
    }

    std::function<void()> work_;
    EventHook* hook_ = nullptr;
    bool painted_ = false;
    bool done_ = false;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> work)
{
    new FirstPaintWork(window, std::move(work));
}
