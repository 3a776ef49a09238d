#pragma once
// The toolkit reads the system's font configuration (some hundred files and the font caches) the first time it lays
// out text, which is while the main window is built. Read on a thread of its own while the toolkit connects to the
// display, it is ready by then; the toolkit finds it read and uses it.
#include <thread>

class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    // Waits for the thread, as Wait does.
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read, so that the toolkit does not read it a second time meanwhile.
    void Wait();

private:
    std::thread reader_;
};
