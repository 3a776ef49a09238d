#include "app/CommandLine.h"

CommandLine::CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption())
{
    parser.setApplicationDescription(
        QStringLiteral("Registers the time you spend on activities, day by day.\n"
                       "\n"
                       "Without a command the program opens its window. The command\n"
                       "  report --from YYYY-MM-DD --to YYYY-MM-DD [--format text|csv|pdf|svg|png] [--output FILE]\n"
                       "         [--rounding MINUTES] [--notes] [--all-activities] [--data-folder DIR]\n"
                       "writes the report of the data folder over those days (svg and png: its chart) and ends.\n"
                       "It only reads the data\n"
                       "files, also while the window program runs in the same folder. Options not given take the\n"
                       "report settings last used in the window.\n"
                       "\n"
                       "Exit status: 0 done, 1 the data or the output file could not be read or written,\n"
                       "2 bad arguments."));
    parser.addOption(dataFolder);
    for (const QCommandLineOption& option : ReportOptions())
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("report, or nothing to open the window."),
                                 QStringLiteral("[report]"));
}

QList<QCommandLineOption> CommandLine::ReportOptions() const
{
    return {from, to, format, output, rounding, notes, noNotes, allActivities, onlyWithTime};
}

bool CommandLine::Parse(const QStringList& arguments)
{
    return parser.parse(arguments);
}

bool CommandLine::IsReport() const
{
    const QStringList positional = parser.positionalArguments();
    return !positional.isEmpty() && positional.constFirst() == QStringLiteral("report");
}

bool CommandLine::RunsWithoutWindow() const
{
    if (IsReport() || AsksForHelpOrVersion())
        return true;
    for (const QCommandLineOption& option : ReportOptions())
        if (parser.isSet(option))
            return true;
    return false;
}

bool CommandLine::AsksForHelpOrVersion() const
{
    return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version);
}

bool CommandLine::AsksForDrawing() const
{
    const QString asked = parser.value(format);
    return IsReport() &&
           (asked == QStringLiteral("pdf") || asked == QStringLiteral("svg") || asked == QStringLiteral("png"));
}
