#pragma once
// The one source of "now" in the program, so that tests can pin it.
#include "platform/TDateTime.h"

class Clock
{
public:
    // The current local date and time.
    static TDateTime Now();

    // Tests fix the clock to a moment; Unpin returns to the system clock.
    static void Pin(TDateTime now);
    static void Unpin();
};
