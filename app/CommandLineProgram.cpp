#include "app/CommandLineProgram.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/ReportCommand.h"

namespace {

// Standard error carries this program's own messages only, not the toolkit's notes about its environment.
void KeepToolkitNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int BadArguments(const QString& message)
{
    std::fprintf(stderr, "tallymar: %s\nTry 'tallymar --help' for more information.\n", qPrintable(message));
    return 2;
}

} // namespace

int RunWithoutWindow(int argc, char** argv, CommandLine& commandLine, const ReportPdfSupport* pdf)
{
    qInstallMessageHandler(KeepToolkitNotesQuiet);
    std::unique_ptr<QCoreApplication> application;
    if (pdf && commandLine.AsksForDrawing())
        application = pdf->makeApplication(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tallymar"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    if (!commandLine.ErrorText().isEmpty())
        return BadArguments(commandLine.ErrorText());
    if (commandLine.AsksForHelpOrVersion()) {
        commandLine.parser.process(QCoreApplication::arguments()); // prints the answer and ends with 0
        return 0;
    }
    if (!commandLine.IsReport())
        return BadArguments(QStringLiteral("The report options need the command: tallymar report ..."));
    return RunReportCommand(commandLine, pdf ? pdf->save : nullptr, pdf ? pdf->saveChart : nullptr);
}
