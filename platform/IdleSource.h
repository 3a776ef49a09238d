#pragma once
// Where the time since the user's last input comes from: the display server, or a fake in tests.
#include <cstdint>
#include <optional>

class IdleSource
{
public:
    virtual ~IdleSource() = default;
    // Milliseconds since the last key press or pointer move; nothing when it cannot be read.
    virtual std::optional<int64_t> IdleMilliseconds() = 0;
};
