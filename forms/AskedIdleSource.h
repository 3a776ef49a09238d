#pragma once
// An idle time that a desktop service tells when asked over D-Bus. The question never waits: Ask sends it, and
// Answered comes once the reply is in. IdleMilliseconds gives the last answer, grown by the time since it came.
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/IdleSource.h"
#include "platform/TDateTime.h"

class AskedIdleSource : public QObject, public IdleSource
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends the question unless one is on its way.
    virtual void Ask() = 0;
    bool Asking() const { return asking_; }
    std::optional<int64_t> IdleMilliseconds() override;
    // Where the idle time comes from, in the words of the settings page.
    virtual QString Description() const = 0;

signals:
    // The reply came in; `read` is false when the service failed to answer.
    void Answered(bool read);

protected:
    void BeginAsking() { asking_ = true; }
    // Keeps the answer (nothing for a failed one) and raises Answered.
    void Answer(std::optional<int64_t> idleMilliseconds);

private:
    bool asking_ = false;
    std::optional<int64_t> idle_;
    TDateTime answeredAt_ = 0;
};
