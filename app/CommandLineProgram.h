#pragma once
// The program run from a command line without a window: the report command, --help, --version, and the message
// for arguments it cannot read.
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <string>

class CommandLine;
class ReportLines;
struct ReportChartData;

// What the painted reports need beyond the core toolkit: an application with fonts and a painter, and the writers
// of the PDF and of the chart's SVG or PNG. Only the window program has it; the program without it leaves these
// formats to the window program.
struct ReportPdfSupport
{
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    void (*save)(const ReportLines& lines, const QString& title, const std::string& path);
    void (*saveChart)(const ReportChartData& chart, bool svg, const std::string& path);
};

// Reads the program's arguments into commandLine and answers a verb (start, stop, status ...) at once, with the
// toolkit's core only; returns its exit code, or nothing when the command line asks for no verb.
std::optional<int> RunVerbIfAsked(int argc, char** argv, CommandLine& commandLine);

int RunWithoutWindow(int argc, char** argv, CommandLine& commandLine, const ReportPdfSupport* pdf);
