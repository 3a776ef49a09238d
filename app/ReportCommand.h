#pragma once
// "tallymar report ...": writes the report of a data folder as text, CSV or PDF, or its chart as SVG or PNG,
// without a window.
#include <QString>
#include <string>

class CommandLine;
class ReportLines;
struct ReportChartData;

using ReportPdfWriter = void (*)(const ReportLines& lines, const QString& title, const std::string& path);
using ReportChartWriter = void (*)(const ReportChartData& chart, bool svg, const std::string& path);

// Exit codes: 0 done, 1 the data or the output could not be read or written, 2 bad arguments. Messages go to
// standard error. Without a PDF or chart writer, --format pdf, svg or png fails as an output that cannot be
// written.
int RunReportCommand(const CommandLine& commandLine, ReportPdfWriter savePdf, ReportChartWriter saveChart);
