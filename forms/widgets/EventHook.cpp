/*
 * Passes the events of its parent, the watched object, to the handler; true consumes an event,
 * false passes it on.
 */
#include "forms/widgets/EventHook.h"

EventHook::EventHook(QObject* watched, Handler handler) : QObject(watched), handler_(std::move(handler))
{
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && handler_(event))
        return true;
    return QObject::eventFilter(watched, event);
}
