#include "app/CommandLineProgram.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/CommandLineText.h"
#include "app/ReportCommand.h"
#include "app/Translations.h"
#include "app/VerbCommand.h"

namespace {

// Standard error carries this program's own messages only, not the toolkit's notes about its environment.
void KeepToolkitNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int BadArguments(const QString& message)
{
    // One line, as every message of the command line, so that a panel or a log shows it whole.
    QString line = message;
    if (!line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    std::fprintf(stderr, "tallymar: %s\n",
                 qPrintable(CommandLineText::tr("%1 Try 'tallymar --help' for more information.").arg(line)));
    return 2;
}

} // namespace

std::optional<int> RunVerbIfAsked(int argc, char** argv, CommandLine& commandLine)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    commandLine.Parse(arguments);
    if (!commandLine.IsVerb() || !commandLine.ErrorText().isEmpty() || commandLine.AsksForHelpOrVersion())
        return std::nullopt;
    // The toolkit's core only, for the messages in the user's language.
    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    return RunVerb(commandLine, "/proc/self/exe");
}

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
    InstallTranslations(*application);

    if (!commandLine.ErrorText().isEmpty())
        return BadArguments(commandLine.ErrorText());
    if (commandLine.AsksForHelpOrVersion()) {
        // The help is written in the user's language, which the texts read before the application had not.
        CommandLine translated;
        translated.parser.process(QCoreApplication::arguments()); // prints the answer and ends with 0
        return 0;
    }
    if (commandLine.parser.isSet(commandLine.json) || commandLine.parser.isSet(commandLine.wait))
        return BadArguments(CommandLineText::tr("--json and --wait go with a command: tallymar status --json ..."));
    if (!commandLine.IsReport())
        return BadArguments(CommandLineText::tr("The report options need the command: tallymar report ..."));
    return RunReportCommand(commandLine, pdf ? pdf->save : nullptr, pdf ? pdf->saveChart : nullptr);
}
