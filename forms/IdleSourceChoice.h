#pragma once
// Finds where this desktop tells the user's idle time, trying in turn GNOME's idle monitor, the freedesktop screen
// saver, the X server (only in an X11 session) and logind. Each service is asked once, without waiting; the first
// that answers is taken.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/IdleSource.h"

class AskedIdleSource;

class IdleSourceChoice : public QObject
{
    Q_OBJECT
public:
    // Called with the source and its description, or with nothing when the desktop offers none.
    using Done = std::function<void(std::unique_ptr<IdleSource> source, const QString& description)>;

    // Starts the search; the choice deletes itself once `done` has been called.
    static void Begin(QObject* parent, Done done);

private:
    IdleSourceChoice(QObject* parent, Done done) : QObject(parent), done_(std::move(done)) {}
    void TryNext();
    void Finish(std::unique_ptr<IdleSource> source, const QString& description);

    Done done_;
    int tried_ = 0;
    std::unique_ptr<AskedIdleSource> candidate_;
};
