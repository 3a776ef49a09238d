/*
 * Reads the report options of a parsed CommandLine into a ReportRequest and writes the report:
 * text and CSV directly, PDF, SVG and PNG through the writer functions passed in. Each failure is
 * thrown as a CommandFailure carrying its message and exit code; RunReportCommand catches it once,
 * prints one "tallymar:" line and, for bad arguments, the help hint. All arguments are checked
 * before the data folder is checked and pinned, and the folder is pinned before any data is read.
 */
#include "app/ReportCommand.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/CommandLineText.h"
#include "app/ReportRequest.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "report/ReportBuilder.h"
#include "report/ReportChartData.h"
#include "report/ReportLines.h"
#include "store/ReadOnlyReading.h"
#include "store/StoreState.h"

namespace {

// The exit codes the help text promises for the report command.
constexpr int kDone = 0;
constexpr int kUnreadable = 1;
constexpr int kBadArguments = 2;

// A failure with the message for standard error and the exit code it ends with.
struct CommandFailure
{
    std::string message;
    int exitCode;
};

// Marked noreturn, so callers can go on, for example to dereference the date, right after the
// check.
[[noreturn]] void BadArgument(const QString& message)
{
    throw CommandFailure{message.toStdString(), kBadArguments};
}

TDateTime DateArgument(const CommandLine& line, const QCommandLineOption& option)
{
    // The option's first name, such as "from", names it in the messages.
    const QString name = option.names().constFirst();
    if (!line.parser.isSet(option))
        BadArgument(CommandLineText::tr("--%1 is required").arg(name));
    const QString text = line.parser.value(option);
    const std::optional<TDateTime> date = IsoDate(text.toStdString());
    if (!date)
        BadArgument(CommandLineText::tr("--%1 '%2' is not a date in the form YYYY-MM-DD").arg(name, text));
    return *date;
}

// A flag and its opposite; neither given keeps the stored setting.
bool FlagArgument(const CommandLine& line, const QCommandLineOption& on, const QCommandLineOption& off, bool stored)
{
    const bool setOn = line.parser.isSet(on);
    const bool setOff = line.parser.isSet(off);
    if (setOn && setOff)
        BadArgument(CommandLineText::tr("--%1 and --%2 exclude each other")
                        .arg(on.names().constFirst(), off.names().constFirst()));
    return setOn ? true : setOff ? false : stored;
}

bool IsPainted(ReportFormat format)
{
    return format == ReportFormat::Pdf || format == ReportFormat::Svg || format == ReportFormat::Png;
}

ReportRequest ReadRequest(const CommandLine& line)
{
    const QStringList positional = line.parser.positionalArguments();
    // Position 0 holds "report"; any further positional argument is refused.
    if (positional.size() > 1)
        BadArgument(CommandLineText::tr("Unexpected argument '%1'").arg(positional.at(1)));

    const TDateTime startDate = DateArgument(line, line.from);
    const TDateTime endDate = DateArgument(line, line.to);

    const QString formatName = line.parser.value(line.format);
    ReportFormat format = ReportFormat::Text;
    if (line.parser.isSet(line.format)) {
        const std::optional<ReportFormat> named = ReportFormatNamed(formatName.toStdString());
        if (!named)
            BadArgument(CommandLineText::tr("--format '%1' is not one of text, csv, pdf, svg, png").arg(formatName));
        format = *named;
    }

    std::optional<std::string> output;
    if (line.parser.isSet(line.output)) {
        // "--output=" gives an empty value, which is refused here.
        if (line.parser.value(line.output).isEmpty())
            BadArgument(CommandLineText::tr("--output needs a file name"));
        output = line.parser.value(line.output).toStdString();
    } else if (IsPainted(format)) {
        BadArgument(CommandLineText::tr("--format %1 needs --output FILE").arg(formatName));
    }

    // The settings the window last used, and their defaults when it never made a report.
    ReportRequest request = StoredReportRequest();
    request.options.startDate = startDate;
    request.options.endDate = endDate;
    request.format = format;
    request.output = output;
    if (line.parser.isSet(line.rounding)) {
        bool number = false;
        // toInt fails on text that is not a number, so "abc" and "15m" both take the error below.
        const int minutes = line.parser.value(line.rounding).toInt(&number);
        const std::optional<Rounding> rounding = number ? RoundingOfStep(minutes) : std::nullopt;
        if (!rounding)
            BadArgument(CommandLineText::tr("--rounding '%1' is not one of 0, 1, 10, 15, 30, 60")
                            .arg(line.parser.value(line.rounding)));
        request.options.rounding = *rounding;
    }
    request.options.includeNotes = FlagArgument(line, line.notes, line.noNotes, request.options.includeNotes);
    // all-activities is the "on" flag, the negation of onlyWithTimeSpend, so the stored value goes
    // in negated and the result comes out negated: with a stored true and neither flag, false goes
    // in and true comes back.
    request.options.onlyWithTimeSpend =
        !FlagArgument(line, line.allActivities, line.onlyWithTime, !request.options.onlyWithTimeSpend);

    if (line.parser.isSet(line.dataFolder)) {
        request.dataFolder = line.parser.value(line.dataFolder).toStdString();
        // "--data-folder=" gives an empty folder, which is refused rather than read as the
        // default.
        if (request.dataFolder.empty())
            BadArgument(CommandLineText::tr("--data-folder needs a folder"));
    }
    return request;
}

void UseDataFolder(const ReportRequest& request)
{
    if (request.dataFolder.empty())
        return;
    // A missing folder ends with 1, as data that cannot be read, not as a bad argument.
    if (!Paths::IsFolder(request.dataFolder))
        throw CommandFailure{CommandLineText::tr("The data folder %1 does not exist")
                                 .arg(QString::fromStdString(request.dataFolder))
                                 .toStdString(),
                             kUnreadable};
    Paths::PinDataFolder(request.dataFolder);
}

// The chart or the printed report, which the window program paints.
void WritePaintedReport(const ReportRequest& request, ReportPdfWriter savePdf, ReportChartWriter saveChart)
{
    // The entries are read from the data files into InfoList before the report is built.
    InfoList.Assign(ReadDataFilesOnly());
    // The report's times are "hh:mm:ss", as in the window.
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    if (request.format == ReportFormat::Pdf) {
        // savePdf is null when the caller passed no PDF support; that ends with 1.
        if (!savePdf)
            throw CommandFailure{CommandLineText::tr("This program cannot write PDF files").toStdString(), kUnreadable};
        ReportLines lines;
        BuildReport(request.options, lines);
        savePdf(lines, QStringLiteral("Tallymar Report"), *request.output);
        return;
    }
    if (!saveChart)
        throw CommandFailure{CommandLineText::tr("This program cannot write SVG or PNG files").toStdString(),
                             kUnreadable};
    ReportLines lines;
    ReportRowTable rows;
    BuildReport(request.options, lines, rows);
    // A false svg flag means PNG, the only other format that reaches this point.
    saveChart(MakeReportChartData(rows, request.options, request.firstDayOfWeek), request.format == ReportFormat::Svg,
              *request.output);
}

} // namespace

int RunReportCommand(const CommandLine& commandLine, ReportPdfWriter savePdf, ReportChartWriter saveChart)
{
    try {
        const ReportRequest request = ReadRequest(commandLine);
        UseDataFolder(request);
        try {
            if (IsPainted(request.format))
                WritePaintedReport(request, savePdf, saveChart);
            else
                WriteTextOrCsvReport(request);
        } catch (const CommandFailure&) {
            // CommandFailures pass outward unchanged to the outer handler.
            throw;
        } catch (const StandardOutputError& error) {
            // Error() is handed to strerror, so the message names the system's reason for the
            // failed write.
            throw CommandFailure{CommandLineText::tr("Unable to write the report to standard output: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(error.Error())))
                                     .toStdString(),
                                 kUnreadable};
        } catch (const std::exception& error) {
            // Any other failure while reading or writing ends with 1, using the exception's own
            // message.
            throw CommandFailure{error.what(), kUnreadable};
        }
        return kDone;
    } catch (const CommandFailure& failure) {
        std::fprintf(stderr, "tallymar: %s\n", failure.message.c_str());
        // Only argument mistakes add the hint to read the help.
        if (failure.exitCode == kBadArguments)
            std::fprintf(stderr, "%s\n",
                         qPrintable(CommandLineText::tr("Try 'tallymar --help' for more information.")));
        return failure.exitCode;
    }
}
