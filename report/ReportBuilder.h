#pragma once
// Builds the text report over a range of days from the day records, one group per run of rows of a day.
#include <vector>

#include "report/ReportRowTable.h"
#include "report/ReportRows.h"
#include "report/ReportSink.h"
#include "report/ReportTimes.h"

// Clears the sink and writes the report's lines from InfoList, in list order. The pattern line names the long time
// format in force, which the caller sets to "hh:mm:ss" for as long as the report is shown.
void BuildReport(const ReportOptions& options, ReportSink& sink);

// The same, keeping the rows it writes in `rows` as well (cleared first), in the same pass over the records.
void BuildReport(const ReportOptions& options, ReportSink& sink, ReportRowTable& rows);

// The same report from rows already selected and rounded with these options.
void BuildReport(const ReportOptions& options, const std::vector<ReportRow>& rows, ReportSink& sink);
