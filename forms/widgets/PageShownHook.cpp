/*
 * Calls the handler on every show event of the page through a filter the page owns, so it lives
 * and dies with the page. The event always goes on.
 */
#include "forms/widgets/PageShownHook.h"

#include <QEvent>
#include <QWidget>

namespace {
class PageShownHook : public QObject
{
public:
    PageShownHook(QWidget* page, std::function<void()> handler) : QObject(page), handler_(std::move(handler))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};
} // namespace

void OnPageShown(QWidget* page, std::function<void()> handler)
{
    new PageShownHook(page, std::move(handler));
}
