#pragma once
// The rows of a report: the day records of a range that the report prints, in list order, with their rounded
// times. The text report, the CSV file and the PDF all format these same rows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rounding.h"
#include "platform/TDateTime.h"
#include "store/AInfo.h"

struct ReportOptions
{
    TDateTime startDate = 0; // only the day counts, both ends included
    TDateTime endDate = 0;
    bool onlyWithTimeSpend = true;
    bool includeNotes = true;
    Rounding rounding = Rounding::Nothing;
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

// Which records a report prints, and their rounded time.
class ReportRecordFilter
{
public:
    explicit ReportRecordFilter(const ReportOptions& options);
    // day as the records hold it: a whole day number.
    bool Prints(double day, double timeSpend) const
    {
        return day >= startDay_ && day <= endDay_ && (!onlyWithTimeSpend_ || timeSpend > 0);
    }
    double Rounded(double timeSpend) const;

private:
    int32_t startDay_;
    int32_t endDay_;
    int32_t step_;
    bool onlyWithTimeSpend_;
};

// The same rows, kept.
std::vector<ReportRow> CollectReportRows(const ReportOptions& options);

// The rounding step in minutes of an option: 1, 10, 15, 30 or 60; 0 for "nothing" and when none is chosen.
int32_t RoundingStepMinutes(Rounding rounding);

// The option of a step in minutes (1, 10, 15, 30, 60, or 0 for "nothing"); nothing for any other step.
std::optional<Rounding> RoundingOfStep(int32_t minutes);
