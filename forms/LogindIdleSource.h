#pragma once
// The idle time logind keeps for this program's login session on the system bus: its IdleHint, set by desktops
// that report idleness, and IdleSinceHintMonotonic, when it was set. Coarse, since the desktop reports idleness
// only after a delay of its own, so it is the last choice.
#include <QString>

#include "forms/AskedIdleSource.h"

class LogindIdleSource : public AskedIdleSource
{
    Q_OBJECT
public:
    using AskedIdleSource::AskedIdleSource;

    void Ask() override;
    QString Description() const override;

private:
    void AskSession();

    QString sessionPath_;
};
