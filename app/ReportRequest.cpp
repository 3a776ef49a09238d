/*
 * Turns command-line words into report settings and writes the text or CSV report.
 * ReportFormatNamed and IsoDate check single arguments, and StoredReportRequest fills a request
 * from the settings file. WriteTextOrCsvReport sends every block through one write function that
 * targets either standard output or an output file opened on its first block. A failure on
 * standard output surfaces as StandardOutputError, which carries the C error number.
 */
#include "app/ReportRequest.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/AsciiText.h"
#include "platform/DataFile.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "report/ReportBuilder.h"
#include "report/ReportCsv.h"
#include "report/ReportLines.h"
#include "store/ReadOnlyReading.h"
#include "store/StoreState.h"

namespace {

// Writes everything to standard output, which may be a pipe that takes a part at a time.
void WriteToStandardOutput(std::string_view text)
{
    // Loops because write may take only part of the text: each pass drops what was taken, and a
    // call interrupted by a signal is retried.
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would loop forever, so a zero return counts as EIO.
        if (written <= 0)
            throw StandardOutputError(written < 0 ? errno : EIO);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::optional<ReportFormat> ReportFormatNamed(std::string_view name)
{
    if (name == "text")
        return ReportFormat::Text;
    if (name == "csv")
        return ReportFormat::Csv;
    if (name == "pdf")
        return ReportFormat::Pdf;
    if (name == "svg")
        return ReportFormat::Svg;
    if (name == "png")
        return ReportFormat::Png;
    return std::nullopt;
}

std::optional<TDateTime> IsoDate(std::string_view text)
{
    // Only the exact YYYY-MM-DD shape passes. A day written without leading zeros is 8 or 9
    // characters long and fails here, before any digit is read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = AsciiNumber(text.substr(0, 4));
    const std::optional<int> month = AsciiNumber(text.substr(5, 2));
    const std::optional<int> day = AsciiNumber(text.substr(8, 2));
    // IsValidDate rejects days beyond the end of the month, so well-formed digits alone are not
    // enough.
    if (!year || !month || !day || !IsValidDate(*year, *month, *day))
        return std::nullopt;
    return EncodeDate(*year, *month, *day);
}

ReportRequest StoredReportRequest()
{
    const TIniFile settings(Paths::SettingsFile());
    ReportRequest request;
    request.options.rounding = ReadSetting(settings, SettingKeys::RoundTimeTo);
    request.options.includeNotes = ReadSetting(settings, SettingKeys::IncludeNotesToo);
    request.options.onlyWithTimeSpend = ReadSetting(settings, SettingKeys::OnlyTimeSpendActivities);
    // The chart's weeks begin where the window's do.
    request.firstDayOfWeek =
        FirstDayOfWeek(ReadSetting(settings, SettingKeys::FirstDayOfWeek), UserFormats().FirstDayOfWeek);
    return request;
}

StandardOutputError::StandardOutputError(int error)
    : std::runtime_error(std::string("Unable to write the report to standard output: ") + std::strerror(error)),
      error_(error)
{}

void WriteTextOrCsvReport(const ReportRequest& request)
{
    // The report's times are "hh:mm:ss", as in the window.
    const LongTimeFormatOverride reportTimes("hh:mm:ss");
    // Opened with the first block, so that data that cannot be read leaves no file behind.
    std::optional<AtomicFileWriter> file;
    // Every block, whatever the format, goes through this lambda. The file is only created when
    // the first block arrives, so if nothing reaches it, no file is made.
    const auto write = [&request, &file](std::string_view block) {
        if (!request.output) {
            WriteToStandardOutput(block);
            return;
        }
        if (!file)
            file.emplace(*request.output);
        file->Write(block);
    };

    if (request.format == ReportFormat::Csv) {
        // The rows are made as the records are read, with no list of them.
        WriteReportCsvOfDataFiles(request.options, write);
    } else {
        // The records are loaded into InfoList before BuildReport fills the lines. Each line then
        // gets a newline, and the whole text goes out in one write.
        InfoList.Assign(ReadDataFilesOnly());
        ReportLines lines;
        BuildReport(request.options, lines);
        std::string text;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            text += lines.Text(index);
            text += '\n';
        }
        write(text);
    }
    // Commit runs only after every block is written; an exception thrown earlier skips it.
    if (file)
        file->Commit();
}
