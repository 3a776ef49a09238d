#pragma once
// The program's failures. Each carries the message the user sees in the general error box.
#include <stdexcept>
#include <string>
#include <utility>

// A text that does not read as a number, a time or a date.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be created, opened, read, written or synced. The message names the file and the cause; the
// cause alone (the system's reason, e.g. "Permission denied") is kept too, for messages that name it apart.
class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(const std::string& message, std::string cause = {})
        : std::runtime_error(message), cause_(std::move(cause))
    {}
    const std::string& Cause() const { return cause_; }

private:
    std::string cause_;
};

// A line of a data file with fewer fields than its record needs: "List index out of bounds (%d)".
class EListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
