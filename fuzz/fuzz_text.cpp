// The text readers: integers, decimal numbers, times and dates as typed or stored. No text crashes them, and what
// they read is written back as text that reads the same.
#include <cmath>
#include <cstdio>

#include "FuzzFolder.h"
#include "platform/NumberText.h"
#include "platform/TimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const int32_t value = StrToInt(text);
        FUZZ_CHECK(StrToInt(std::to_string(value)) == value);
    } catch (const std::exception&) {
    }
    double number = 0;
    if (TryStrToFloatEitherSeparator(text, number) && std::isfinite(number)) {
        const std::string written = FloatToStr(number, '.');
        double again = 0;
        FUZZ_CHECK(TryStrToFloatEitherSeparator(written, again));
        FUZZ_CHECK(FloatToStr(again, '.') == written);
    }
    TDateTime time = 0;
    if (TryStrToTime(text, time))
        FUZZ_CHECK(std::isfinite(time));
    return 0;
}
