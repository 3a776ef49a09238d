#pragma once
// The idle time the X server reports through its screen-saver extension. The source keeps a connection of its own
// to the display, so it works whatever toolkit draws the windows.
#include <memory>

#include "platform/IdleSource.h"

struct _XDisplay;

class X11IdleSource : public IdleSource
{
public:
    // A source for the display named by DISPLAY, or nothing when there is no X server or it lacks the extension
    // (Wayland without X, a headless session).
    static std::unique_ptr<X11IdleSource> Open();
    ~X11IdleSource() override;

    std::optional<int64_t> IdleMilliseconds() override;

private:
    explicit X11IdleSource(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};
