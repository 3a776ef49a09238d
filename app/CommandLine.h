#pragma once
// The program's command line. Without a command it starts the window program; "report" writes a report of the
// data folder and ends, without a display; the verbs (start, stop, toggle, status, activities) ask the running
// window; --help and --version answer and end.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "app/CommandLineText.h"

class CommandLine
{
public:
    CommandLine();

    // False, with ErrorText(), when the arguments cannot be read at all (an unknown option, a missing value).
    bool Parse(const QStringList& arguments);
    QString ErrorText() const { return parser.errorText(); }

    // The report command, --help, --version or an option that only the report command takes: all answered
    // without a window.
    bool RunsWithoutWindow() const;
    bool IsReport() const;
    // start, stop, toggle, status or activities.
    bool IsVerb() const;
    // --help, --help-all (with the toolkit's own options) or --version.
    bool AsksForHelpOrVersion() const;
    // The report command with --format pdf, svg or png: the formats that are painted, by the window program.
    bool AsksForDrawing() const;

    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption dataFolder{QStringLiteral("data-folder"),
                                        CommandLineText::tr("Keep the data files in <folder> instead of the folder the "
                                                            "program starts in; the window creates it when missing."),
                                        CommandLineText::tr("folder")};
    const QCommandLineOption from{QStringLiteral("from"), CommandLineText::tr("report: the first day, YYYY-MM-DD."),
                                  CommandLineText::tr("date")};
    const QCommandLineOption to{QStringLiteral("to"), CommandLineText::tr("report: the last day, YYYY-MM-DD."),
                                CommandLineText::tr("date")};
    const QCommandLineOption format{
        QStringLiteral("format"), CommandLineText::tr("report: text (default), csv, pdf, or the chart as svg or png."),
        CommandLineText::tr("format")};
    const QCommandLineOption output{
        QStringLiteral("output"),
        CommandLineText::tr("report: the file to write (default: standard output; required for pdf, svg and png)."),
        CommandLineText::tr("file")};
    const QCommandLineOption rounding{
        QStringLiteral("rounding"),
        CommandLineText::tr("report: round each time to 1, 10, 15, 30 or 60 minutes, or 0 for no rounding."),
        CommandLineText::tr("minutes")};
    const QCommandLineOption notes{QStringLiteral("notes"), CommandLineText::tr("report: include the notes.")};
    const QCommandLineOption noNotes{QStringLiteral("no-notes"), CommandLineText::tr("report: leave the notes out.")};
    const QCommandLineOption allActivities{QStringLiteral("all-activities"),
                                           CommandLineText::tr("report: include activities without time.")};
    const QCommandLineOption onlyWithTime{QStringLiteral("only-with-time"),
                                          CommandLineText::tr("report: only activities with time spent.")};

    const QCommandLineOption json{QStringLiteral("json"),
                                  CommandLineText::tr("status, activities: write JSON instead of lines of text.")};
    const QCommandLineOption wait{QStringLiteral("wait"),
                                  CommandLineText::tr("start, toggle: how long to wait for a window started for the "
                                                      "purpose to answer (default 30)."),
                                  CommandLineText::tr("seconds")};

    // The options that only the report command takes.
    QList<QCommandLineOption> ReportOptions() const;
};
