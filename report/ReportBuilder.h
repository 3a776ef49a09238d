#pragma once
// Builds the text report over a range of days from the day records.
#include <cstdint>
#include <string>

#include "platform/TDateTime.h"
#include "report/ReportSink.h"

struct ReportOptions
{
    TDateTime startDate = 0;
    TDateTime endDate = 0;
    bool onlyWithTimeSpend = true;
    bool includeNotes = true;
    int roundingIndex = 5; // index of the chosen rounding item, -1 when none is chosen
};

// Clears the sink and writes the report's lines. Expects "hh:mm:ss" as the long time format in force.
void BuildReport(const ReportOptions& options, ReportSink& sink);

// The rounding step in minutes of a rounding item (0: no rounding).
int32_t RoundingStepMinutes(int roundingIndex);

// A duration rounded to the nearest multiple of n minutes, exact halves to the even multiple.
double RoundTime(int32_t n, double time);

// The first width characters of text (UTF-8 characters, not bytes), padded with blanks to width.
std::string PadRight(const std::string& text, int32_t width);

// Hours not limited to 23, as in 26:05:00.
std::string FormatTotalTime(double time);
