// The window program, started by the program the user runs. It answers every command line on its own, so it
// also works when started directly.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/CommandLineProgram.h"
#include "app/WindowApplication.h"
#include "app/WindowProgram.h"
#include "forms/ReportChartFiles.h"
#include "forms/ReportPdf.h"
#include "platform/Paths.h"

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
    // Started by the program the user runs, it shares that program's settings file, beside that program and not
    // in this one's private folder. Started directly, it is the program the user runs.
    if (const char* folder = std::getenv(ProgramFolderVariable)) {
        Paths::PinProgramFolder(folder);
        ::unsetenv(ProgramFolderVariable);
    }
    CommandLine commandLine;
    if (const std::optional<int> verbExit = RunVerbIfAsked(argc, argv, commandLine))
        return *verbExit;
    if (commandLine.RunsWithoutWindow())
        return RunWithoutWindow(argc, argv, commandLine, &pdfSupport);
    return RunWindowApplication(argc, argv);
}
