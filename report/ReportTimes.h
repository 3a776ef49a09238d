#pragma once
// The time texts and the rounding of a report.
#include <cstddef>
#include <cstdint>
#include <string>

// A duration rounded to the nearest multiple of n minutes, exact halves to the even multiple. An n of 0 or less
// leaves the duration as it is.
double RoundTime(int32_t n, double time);

// The first width characters of text, padded with blanks to width. Characters are UTF-8 sequences, so a text is
// never cut inside one.
std::string PadRight(const std::string& text, int32_t width);

// Hours not limited to 23, as in 26:05:00 or 0:45:00.
std::string FormatTotalTime(double time);
// The same text written at out, which has room for kTotalTimeRoom characters; returns its end. For writers of
// many rows.
constexpr std::size_t kTotalTimeRoom = 32;
char* WriteTotalTime(char* out, double time);

// A single time or a group total: the time of day as "hh:mm:ss" to the nearest millisecond, whole days dropped.
std::string ReportTimeText(double time);
