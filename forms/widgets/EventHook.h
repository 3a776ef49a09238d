#pragma once
// Lets a window handle events of one of its child widgets with a function, without subclassing the widget.
#include <QObject>
#include <functional>

class QEvent;

class EventHook : public QObject
{
    Q_OBJECT
public:
    // Returns true from the handler to consume the event.
    using Handler = std::function<bool(QEvent*)>;

    // Installs itself on the watched object and lives as long as it.
    EventHook(QObject* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};
