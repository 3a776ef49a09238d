#pragma once
// "tallymar report ...": writes the report of a data folder as text, CSV or PDF, without a window.
#include <QString>
#include <string>

class CommandLine;
class ReportLines;

using ReportPdfWriter = void (*)(const ReportLines& lines, const QString& title, const std::string& path);

// Exit codes: 0 done, 1 the data or the output could not be read or written, 2 bad arguments. Messages go to
// standard error. Without a PDF writer, --format pdf fails as an output that cannot be written.
int RunReportCommand(const CommandLine& commandLine, ReportPdfWriter savePdf);
