/*
 * Reads how long the X display has been without input, through the X screen saver extension. Open
 * keeps a display connection only when that extension is present, and the source closes the
 * connection when destroyed.
 */
#include "forms/X11IdleSource.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

std::unique_ptr<X11IdleSource> X11IdleSource::Open()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<X11IdleSource>(new X11IdleSource(display));
}

X11IdleSource::~X11IdleSource()
{
    XCloseDisplay(display_);
}

std::optional<int64_t> X11IdleSource::IdleMilliseconds()
{
    XScreenSaverInfo info{};
    // A failed query gives no value rather than zero.
    if (!XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info))
        return std::nullopt;
    return static_cast<int64_t>(info.idle);
}
