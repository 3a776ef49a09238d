// Prints the idle time the X server reports, in milliseconds, as the program reads it; fails without one.
#include <cstdio>

#include "forms/X11IdleSource.h"

int main()
{
    const auto source = X11IdleSource::Open();
    if (!source) {
        std::fputs("no X server with the screen-saver extension\n", stderr);
        return 1;
    }
    const auto idle = source->IdleMilliseconds();
    if (!idle) {
        std::fputs("the idle time could not be read\n", stderr);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(*idle));
    return 0;
}
