#include "app/ReportCommand.h"

#include <QDate>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/CommandLineText.h"
#include "platform/DataFile.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TDateTime.h"
#include "report/ReportBuilder.h"
#include "report/ReportChartData.h"
#include "report/ReportCsv.h"
#include "report/ReportLines.h"
#include "store/ReadOnlyReading.h"
#include "store/StoreState.h"

namespace {

constexpr int kDone = 0;
constexpr int kUnreadable = 1;
constexpr int kBadArguments = 2;

// A failure with the message for standard error and the exit code it ends with.
struct CommandFailure
{
    std::string message;
    int exitCode;
};

[[noreturn]] void BadArgument(const QString& message)
{
    throw CommandFailure{message.toStdString(), kBadArguments};
}

enum class Format
{
    Text,
    Csv,
    Pdf,
    Svg,
    Png
};

TDateTime DateArgument(const CommandLine& line, const QCommandLineOption& option)
{
    const QString name = option.names().constFirst();
    if (!line.parser.isSet(option))
        BadArgument(CommandLineText::tr("--%1 is required").arg(name));
    const QString text = line.parser.value(option);
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!isoDate.match(text).hasMatch() || !date.isValid())
        BadArgument(CommandLineText::tr("--%1 '%2' is not a date in the form YYYY-MM-DD").arg(name, text));
    return EncodeDate(date.year(), date.month(), date.day());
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

struct Request
{
    ReportOptions options;
    Format format = Format::Text;
    std::optional<std::string> output;
    std::string dataFolder;
    Weekday firstDayOfWeek = Weekday::Monday;
};

Request ReadRequest(const CommandLine& line)
{
    const QStringList positional = line.parser.positionalArguments();
    if (positional.size() > 1)
        BadArgument(CommandLineText::tr("Unexpected argument '%1'").arg(positional.at(1)));

    Request request;
    request.options.startDate = DateArgument(line, line.from);
    request.options.endDate = DateArgument(line, line.to);

    const QString format = line.parser.value(line.format);
    if (!line.parser.isSet(line.format) || format == QStringLiteral("text"))
        request.format = Format::Text;
    else if (format == QStringLiteral("csv"))
        request.format = Format::Csv;
    else if (format == QStringLiteral("pdf"))
        request.format = Format::Pdf;
    else if (format == QStringLiteral("svg"))
        request.format = Format::Svg;
    else if (format == QStringLiteral("png"))
        request.format = Format::Png;
    else
        BadArgument(CommandLineText::tr("--format '%1' is not one of text, csv, pdf, svg, png").arg(format));

    if (line.parser.isSet(line.output)) {
        if (line.parser.value(line.output).isEmpty())
            BadArgument(CommandLineText::tr("--output needs a file name"));
        request.output = line.parser.value(line.output).toStdString();
    } else if (request.format == Format::Pdf || request.format == Format::Svg || request.format == Format::Png) {
        BadArgument(CommandLineText::tr("--format %1 needs --output FILE").arg(format));
    }

    // The settings the window last used, and their defaults when it never made a report.
    const TIniFile settings(Paths::SettingsFile());
    request.options.rounding = ReadSetting(settings, SettingKeys::RoundTimeTo);
    if (line.parser.isSet(line.rounding)) {
        bool number = false;
        const int minutes = line.parser.value(line.rounding).toInt(&number);
        const std::optional<Rounding> rounding = number ? RoundingOfStep(minutes) : std::nullopt;
        if (!rounding)
            BadArgument(CommandLineText::tr("--rounding '%1' is not one of 0, 1, 10, 15, 30, 60")
                            .arg(line.parser.value(line.rounding)));
        request.options.rounding = *rounding;
    }
    request.options.includeNotes =
        FlagArgument(line, line.notes, line.noNotes, ReadSetting(settings, SettingKeys::IncludeNotesToo));
    request.options.onlyWithTimeSpend = !FlagArgument(line, line.allActivities, line.onlyWithTime,
                                                      !ReadSetting(settings, SettingKeys::OnlyTimeSpendActivities));
    // The chart's weeks begin where the window's do.
    request.firstDayOfWeek =
        FirstDayOfWeek(ReadSetting(settings, SettingKeys::FirstDayOfWeek), UserFormats().FirstDayOfWeek);

    if (line.parser.isSet(line.dataFolder)) {
        request.dataFolder = line.parser.value(line.dataFolder).toStdString();
        if (request.dataFolder.empty())
            BadArgument(CommandLineText::tr("--data-folder needs a folder"));
    }
    return request;
}

void UseDataFolder(const Request& request)
{
    if (request.dataFolder.empty())
        return;
    struct stat status;
    if (::stat(request.dataFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw CommandFailure{CommandLineText::tr("The data folder %1 does not exist")
                                 .arg(QString::fromStdString(request.dataFolder))
                                 .toStdString(),
                             kUnreadable};
    Paths::PinDataFolder(request.dataFolder);
}

// Reads the data files through read; a file that cannot be read ends the command with its message.
template <typename Read> auto ReadData(Read read)
{
    try {
        return read();
    } catch (const std::exception& error) {
        throw CommandFailure{error.what(), kUnreadable};
    }
}

// Writes everything to standard output, which may be a pipe that takes a part at a time.
void WriteToStandardOutput(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw CommandFailure{CommandLineText::tr("Unable to write the report to standard output: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString(),
                                 kUnreadable};
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

ReportLines ReportTextLines(const ReportOptions& options)
{
    ReportLines lines;
    BuildReport(options, lines);
    return lines;
}

void WriteReport(const Request& request, ReportPdfWriter savePdf, ReportChartWriter saveChart)
{
    // The report's times are "hh:mm:ss", as in the window.
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    // Opened with the first block, so that data that cannot be read leaves no file behind.
    std::optional<AtomicFileWriter> file;
    const auto write = [&request, &file](std::string_view block) {
        if (!request.output) {
            WriteToStandardOutput(block);
            return;
        }
        if (!file)
            file.emplace(*request.output);
        file->Write(block);
    };

    if (request.format == Format::Csv) {
        // The rows are made as the records are read, with no list of them.
        ReadData([&request, &write] { WriteReportCsvOfDataFiles(request.options, write); });
    } else {
        InfoList.Assign(ReadData([] { return ReadDataFilesOnly(); }));
        if (request.format == Format::Svg || request.format == Format::Png) {
            if (!saveChart)
                throw CommandFailure{CommandLineText::tr("This program cannot write SVG or PNG files").toStdString(),
                                     kUnreadable};
            ReportLines lines;
            ReportRowTable rows;
            BuildReport(request.options, lines, rows);
            saveChart(MakeReportChartData(rows, request.options, request.firstDayOfWeek), request.format == Format::Svg,
                      *request.output);
            return;
        }
        if (request.format == Format::Pdf) {
            if (!savePdf)
                throw CommandFailure{CommandLineText::tr("This program cannot write PDF files").toStdString(),
                                     kUnreadable};
            savePdf(ReportTextLines(request.options), QStringLiteral("Tallymar Report"), *request.output);
            return;
        }
        std::string text;
        const ReportLines lines = ReportTextLines(request.options);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            text += lines.Text(index);
            text += '\n';
        }
        write(text);
    }
    if (file)
        file->Commit();
}

} // namespace

int RunReportCommand(const CommandLine& commandLine, ReportPdfWriter savePdf, ReportChartWriter saveChart)
{
    try {
        const Request request = ReadRequest(commandLine);
        UseDataFolder(request);
        try {
            WriteReport(request, savePdf, saveChart);
        } catch (const CommandFailure&) {
            throw;
        } catch (const std::exception& error) {
            throw CommandFailure{error.what(), kUnreadable};
        }
        return kDone;
    } catch (const CommandFailure& failure) {
        std::fprintf(stderr, "tallymar: %s\n", failure.message.c_str());
        if (failure.exitCode == kBadArguments)
            std::fprintf(stderr, "%s\n",
                         qPrintable(CommandLineText::tr("Try 'tallymar --help' for more information.")));
        return failure.exitCode;
    }
}
