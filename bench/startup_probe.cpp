// Starts the program in a data folder under the X server of $DISPLAY and measures it from outside:
//   tallymar_startup_probe <program> <folder> [settle-ms]
// prints "startup-ms: <time from exec until the main window is mapped, painted and answers>" and, once the window
// has been up for
// settle-ms (default 1000), "rss-kb: <its resident memory>", then ends the program with SIGKILL, so that it writes
// no files (SIGTERM would save the day records, as at the end of a session).
// A mapped window is not yet a started program: it may still be busy before it paints or can take a key. So once
// the window is mapped, the probe pings it the way a window manager does (_NET_WM_PING), twice, one after the other:
// the program answers from its event loop, and the second answer comes only after a whole turn of the loop that
// handled the window's first exposure, that is after the first paint.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kMainWindowTitle = "Tallymar";

std::string WindowName(Display* display, Window window)
{
    std::string name;
    XTextProperty property;
    if (XGetWMName(display, window, &property) && property.value) {
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return name;
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Waits for the next X event up to the deadline; false when the deadline passed.
bool NextEvent(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return false;
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 100'000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

// Asks the window for a ping answer; the answer comes back as a client message to the root window.
void Ping(Display* display, Window window, long serial)
{
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = serial; // stands for the time stamp, which comes back unchanged
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
}

bool IsPingAnswer(Display* display, const XEvent& event, long serial)
{
    return event.type == ClientMessage && event.xclient.window == DefaultRootWindow(display) &&
           event.xclient.data.l[0] == static_cast<long>(XInternAtom(display, "_NET_WM_PING", False)) &&
           event.xclient.data.l[1] == serial;
}

int Fail(const std::string& message, pid_t child)
{
    std::cerr << "tallymar_startup_probe: " << message << '\n';
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: tallymar_startup_probe <program> <folder> [settle-ms]\n";
        return 2;
    }
    const int settleMs = argc == 4 ? std::atoi(argv[3]) : 1000;
    // A reader that stops early must not stop us before the program is ended.
    std::signal(SIGPIPE, SIG_IGN);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return Fail("cannot open the X display", 0);
    // Every top-level window's map event reaches us; subscribe before the program exists. The answers to pings
    // go to the root window for those that watch its structure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask | StructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Fail(std::string("fork: ") + std::strerror(errno), 0);
    if (child == 0) {
        if (chdir(argv[2]) != 0) {
            std::cerr << "cannot enter " << argv[2] << ": " << std::strerror(errno) << '\n';
            _exit(127);
        }
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        std::cerr << "cannot start " << argv[1] << ": " << std::strerror(errno) << '\n';
        _exit(127);
    }

    const auto deadline = started + std::chrono::seconds(120);
    XEvent event;
    for (;;) {
        if (!NextEvent(display, event, deadline))
            return Fail("the main window did not appear within 120 s", child);
        if (waitpid(child, nullptr, WNOHANG) == child)
            return Fail("the program ended before its main window appeared", 0);
        if (event.type == MapNotify && WindowName(display, event.xmap.window) == kMainWindowTitle)
            break;
    }
    const Window window = event.xmap.window;
    for (long serial = 1; serial <= 2; ++serial) {
        Ping(display, window, serial);
        do {
            if (!NextEvent(display, event, deadline))
                return Fail("the main window did not answer within 120 s", child);
        } while (!IsPingAnswer(display, event, serial));
    }
    const std::chrono::duration<double, std::milli> startup = std::chrono::steady_clock::now() - started;
    std::cout << "startup-ms: " << startup.count() << std::endl;

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    std::cout << "rss-kb: " << ResidentKilobytes(child) << std::endl;

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
