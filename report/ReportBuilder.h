#pragma once
// Builds the text report over a range of days from the day records, one group per run of records of a day.
#include <cstdint>

#include "platform/TDateTime.h"
#include "report/ReportSink.h"
#include "report/ReportTimes.h"

struct ReportOptions
{
    TDateTime startDate = 0; // only the day counts, both ends included
    TDateTime endDate = 0;
    bool onlyWithTimeSpend = true;
    bool includeNotes = true;
    int roundingIndex = 5; // index of the chosen rounding item, -1 when none is chosen
};

// Clears the sink and writes the report's lines from InfoList, in list order. The pattern line names the long time
// format in force, which the caller sets to "hh:mm:ss" for as long as the report is shown.
void BuildReport(const ReportOptions& options, ReportSink& sink);

// The rounding step in minutes of a rounding item: "1 minute", "10 minutes", "quarters", "half hours", "hours";
// 0 for "nothing", no item and anything else.
int32_t RoundingStepMinutes(int roundingIndex);
