#pragma once
// Dates and times as the program stores them: days since 30 December 1899, the time of day as the fraction.
#include <cstdint>

using TDateTime = double;

struct DateParts
{
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct TimeParts
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Day count of a calendar date (proleptic Gregorian).
TDateTime EncodeDate(int year, int month, int day);
// Whether the date is one of the calendar, in the years 1 to 9999 that dates are read in.
bool IsValidDate(int year, int month, int day);
DateParts DecodeDate(TDateTime value);

// A duration or time of day as a fraction of a day.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);

// The time of day of a value: taken to the nearest millisecond, whole days dropped.
TimeParts DecodeTime(TDateTime value);

// The whole part of a value, truncated toward zero: the number that identifies a day.
int32_t DayNumber(TDateTime value);
