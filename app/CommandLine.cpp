/*
 * Builds the command-line parser from the option members and answers what the parsed arguments ask
 * for. The constructor registers help, version, the data folder, --json, --wait, every report
 * option and one positional command. Parse must run before the predicates, which all read the
 * parser's state. RunsWithoutWindow combines the other predicates with a check of each report
 * option, and AsksForDrawing narrows the report command to its painted formats.
 */
#include "app/CommandLine.h"

// The parser member is declared before help and version, so it already exists when their
// initializers call its add functions.
CommandLine::CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption())
{
    parser.setApplicationDescription(CommandLineText::tr(
        "Registers the time you spend on activities, day by day.\n"
        "\n"
        "Without a command the program opens its window. The command\n"
        "  report --from YYYY-MM-DD --to YYYY-MM-DD [--format text|csv|pdf|svg|png] [--output FILE]\n"
        "         [--rounding MINUTES] [--notes] [--all-activities] [--data-folder DIR]\n"
        "writes the report of the data folder over those days (svg and png: its chart) and ends.\n"
        "It only reads the data\n"
        "files, also while the window program runs in the same folder. Options not given take the\n"
        "report settings last used in the window.\n"
        "\n"
        "The commands\n"
        "  start ACTIVITY, stop, toggle [ACTIVITY], status [--json], activities [--json]\n"
        "ask the running window on the session bus; start and toggle open the window when none\n"
        "runs. ACTIVITY is a description, its key, or the start of a description that fits no\n"
        "other, in any letter case.\n"
        "\n"
        "Exit status: 0 done, 1 the data or the output file could not be read or written, or\n"
        "an unknown or ambiguous activity, 2 bad arguments, 3 no session bus, or the window did\n"
        "not answer."));
    parser.addOption(dataFolder);
    parser.addOption(json);
    parser.addOption(wait);
    // ReportOptions is the single list that both registers these options and lets
    // RunsWithoutWindow notice them, so a new report option belongs there.
    for (const QCommandLineOption& option : ReportOptions())
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 CommandLineText::tr("report, start, stop, toggle, status, activities, or nothing to "
                                                     "open the window."),
                                 CommandLineText::tr("[command]"));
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
    // Only the first positional argument is checked; further ones are rejected later, when the
    // report's request is read.
    return !positional.isEmpty() && positional.constFirst() == QStringLiteral("report");
}

bool CommandLine::IsVerb() const
{
    // Built once, on the first call.
    static const QStringList verbs = {QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("toggle"),
                                      QStringLiteral("status"), QStringLiteral("activities")};
    const QStringList positional = parser.positionalArguments();
    return !positional.isEmpty() && verbs.contains(positional.constFirst());
}

bool CommandLine::RunsWithoutWindow() const
{
    // --json or --wait without a verb still counts, so that the program without a window can
    // reject them with a message.
    if (IsReport() || IsVerb() || AsksForHelpOrVersion() || parser.isSet(json) || parser.isSet(wait))
        return true;
    for (const QCommandLineOption& option : ReportOptions())
        if (parser.isSet(option))
            return true;
    return false;
}

bool CommandLine::AsksForHelpOrVersion() const
{
    // help-all is looked up by its name, as no member holds that option.
    return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version);
}

bool CommandLine::AsksForDrawing() const
{
    // The format is read even without the report command, so `--format svg` alone gives false
    // through the IsReport test.
    const QString asked = parser.value(format);
    return IsReport() &&
           (asked == QStringLiteral("pdf") || asked == QStringLiteral("svg") || asked == QStringLiteral("png"));
}
