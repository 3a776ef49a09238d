#pragma once
// The rows of a report: the day records of a range that the report prints, in list order, with their rounded
// times. The text report, the CSV file and the PDF all format these same rows.
#include <functional>
#include <string>
#include <vector>

#include "platform/TDateTime.h"
#include "store/AInfo.h"

struct ReportOptions
{
    TDateTime startDate = 0; // only the day counts, both ends included
    TDateTime endDate = 0;
    bool onlyWithTimeSpend = true;
    bool includeNotes = true;
    int roundingIndex = 5; // index of the chosen rounding item, -1 when none is chosen
};

struct ReportRow
{
    TDateTime date = 0; // the record's day
    TActivityKey actNum;
    std::string description; // whole, never cut to the text report's column
    double actual = 0;       // fractions of a day
    double rounded = 0;
    std::string note; // empty unless notes are included
};

// Calls onRow for every record of InfoList that the report prints, in list order. The row passed is reused from
// one call to the next.
void ForEachReportRow(const ReportOptions& options, const std::function<void(const ReportRow&)>& onRow);

// The same over records given in list order, such as those read straight from the day record file.
void ForEachReportRow(const ReportOptions& options, const std::vector<AInfo>& records,
                      const std::function<void(const ReportRow&)>& onRow);

// The same rows, kept.
std::vector<ReportRow> CollectReportRows(const ReportOptions& options);

// The rounding step in minutes of a rounding item: "1 minute", "10 minutes", "quarters", "half hours", "hours";
// 0 for "nothing", no item and anything else.
int32_t RoundingStepMinutes(int roundingIndex);

// The rounding item of a step in minutes (1, 10, 15, 30, 60, or 0 for none); -1 for any other step.
int RoundingIndexOfStep(int32_t minutes);
