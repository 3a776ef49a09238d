#pragma once
// The program run from a command line without a window: the report command, --help, --version, and the message
// for arguments it cannot read.
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

class CommandLine;
class ReportLines;

// What the PDF report needs beyond the core toolkit: an application with fonts and a painter, and the writer.
// Only the window program has it; the program without it leaves --format pdf to the window program.
struct ReportPdfSupport
{
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    void (*save)(const ReportLines& lines, const QString& title, const std::string& path);
};

int RunWithoutWindow(int argc, char** argv, CommandLine& commandLine, const ReportPdfSupport* pdf);
