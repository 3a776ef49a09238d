// The window program, started by the program the user runs. It answers every command line on its own, so it
// also works when started directly.
#include <QGuiApplication>
#include <QStringList>
#include <sys/prctl.h>

#include "app/CommandLine.h"
#include "app/CommandLineProgram.h"
#include "app/VerbCommand.h"
#include "app/WindowApplication.h"
#include "forms/ReportChartFiles.h"
#include "forms/ReportPdf.h"

namespace {

// A PDF or a chart needs fonts and a painter, which the display-less platform gives.
std::unique_ptr<QCoreApplication> PdfApplication(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

void SavePdf(const ReportLines& lines, const QString& title, const std::string& path)
{
    SaveReportPdf(lines, title, path);
}

void SaveChart(const ReportChartData& chart, bool svg, const std::string& path)
{
    SaveReportChart(chart, svg ? ChartFileFormat::Svg : ChartFileFormat::Png, path);
}

const ReportPdfSupport pdfSupport{PdfApplication, SavePdf, SaveChart};

} // namespace

int main(int argc, char** argv)
{
    // Started by the program the user runs, this process carries on under that program's name, so that process
    // lists, pkill and killall find "tallymar" as before.
    ::prctl(PR_SET_NAME, "tallymar", 0, 0, 0);
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    CommandLine commandLine;
    commandLine.Parse(arguments);
    if (commandLine.IsVerb() && commandLine.ErrorText().isEmpty() && !commandLine.AsksForHelpOrVersion())
        return RunVerb(commandLine, "/proc/self/exe");
    if (commandLine.RunsWithoutWindow())
        return RunWithoutWindow(argc, argv, commandLine, &pdfSupport);
    return RunWindowApplication(argc, argv);
}
