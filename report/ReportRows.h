#pragma once
// The rows of a report: the day records of a range that the report prints, in list order, with their rounded
// times. The text report, the CSV file and the PDF all format these same rows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Rounding.h"
#include "platform/TDateTime.h"
#include "store/AInfo.h"
#include "store/DayRecordParser.h"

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

// Makes the rows of a report from day records seen one at a time, such as those streamed from the day record
// file; the catalogue must be read before the first.
class ReportRowSelector
{
public:
    explicit ReportRowSelector(const ReportOptions& options);
    // The record's row, or nullptr when the report leaves the record out. The row is reused by the next call.
    const ReportRow* Select(const DayRecordFields& record);

private:
    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    struct Activity
    {
        TActivityKey key;
        std::string description;
    };

    int32_t startDay_;
    int32_t endDay_;
    int32_t step_;
    bool onlyWithTimeSpend_;
    bool includeNotes_;
    std::unordered_map<std::string, Activity, KeyHash, std::equal_to<>> activities_;
    ReportRow row_;
};

// The same rows, kept.
std::vector<ReportRow> CollectReportRows(const ReportOptions& options);

// The rounding step in minutes of an option: 1, 10, 15, 30 or 60; 0 for "nothing" and when none is chosen.
int32_t RoundingStepMinutes(Rounding rounding);

// The option of a step in minutes (1, 10, 15, 30, 60, or 0 for "nothing"); nothing for any other step.
std::optional<Rounding> RoundingOfStep(int32_t minutes);
