#pragma once
// The program's failures. Each carries the message the user sees in the general error box.
#include <stdexcept>
#include <string>

// A text that does not read as a number, a time or a date.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be created, opened, read, written or synced. The message names the file and the cause.
class EInOutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A line of a data file with fewer fields than its record needs: "List index out of bounds (%d)".
class EListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
