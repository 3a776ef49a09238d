/*
 * Decides, without the toolkit, whether argv is a plain report command line and, if so, writes its
 * text or CSV report. ReadArguments splits the arguments into valued options and flags, refusing
 * anything unknown, repeated, non-ASCII or without the report word. RequestOf lays them over the
 * stored settings. AnswerPlainReportCommand checks the locale first, then the data folder, pins it
 * and writes. Every refusal returns nothing, so the caller hands the unchanged command line to the
 * command-line program.
 */
#include "app/PlainReportCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

#include "platform/AsciiText.h"
#include "platform/Paths.h"

namespace {

// Option names without their leading dashes, as ReadArguments compares them.
constexpr std::string_view ValuedOptions[] = {"from", "to", "format", "output", "rounding", "data-folder"};
constexpr std::string_view FlagOptions[] = {"notes", "no-notes", "all-activities", "only-with-time"};

template <std::size_t Size> bool OneOf(const std::string_view (&names)[Size], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// A byte of 0x80 or above, such as any UTF-8 letter beyond ASCII, makes the whole command line a
// refusal.
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The options of a plain report command line as written, before their values are read.
struct PlainArguments
{
    // The views point into the argv strings, so they stay valid as long as argv does.
    std::map<std::string_view, std::string_view> values;
    std::set<std::string_view> flags;

    std::optional<std::string_view> Value(std::string_view name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

std::optional<PlainArguments> ReadArguments(int argc, const char* const* argv)
{
    PlainArguments arguments;
    bool report = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (!IsAscii(argument))
            return std::nullopt;
        // A bare word other than "report", a second "report", or a single-dash option such as "-h"
        // all end up here and refuse.
        if (!argument.starts_with("--")) {
            if (argument != "report" || report)
                return std::nullopt;
            report = true;
            continue;
        }
        const std::string_view option = argument.substr(2);
        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        if (OneOf(FlagOptions, name)) {
            // "--notes=yes" and a repeated "--notes" are both refused.
            if (equals != std::string_view::npos || !arguments.flags.insert(name).second)
                return std::nullopt;
        } else if (OneOf(ValuedOptions, name)) {
            std::string_view value;
            if (equals != std::string_view::npos)
                value = option.substr(equals + 1);
            else if (index + 1 < argc)
                value = argv[++index];
            // An empty value ("--output=", or a valued option as the last argument) or one
            // starting with a dash ("--output --notes") refuses rather than taking the next option
            // as the value; a repeated name fails emplace.
            if (value.empty() || value.front() == '-' || !IsAscii(value) ||
                !arguments.values.emplace(name, value).second)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Valid options without the report word are left to the command-line program.
    if (!report)
        return std::nullopt;
    return arguments;
}

// A flag and its opposite: true, false, the stored value when neither is given, nothing when both are.
std::optional<bool> Flag(const PlainArguments& arguments, std::string_view on, std::string_view off, bool stored)
{
    const bool setOn = arguments.flags.contains(on);
    const bool setOff = arguments.flags.contains(off);
    if (setOn && setOff)
        return std::nullopt;
    // For example, "--no-notes" alone gives false and neither flag gives the stored value.
    return setOn ? true : setOff ? false : stored;
}

std::optional<ReportRequest> RequestOf(const PlainArguments& arguments, const ReportRequest& stored)
{
    ReportRequest request = stored;
    const std::optional<std::string_view> from = arguments.Value("from");
    const std::optional<std::string_view> to = arguments.Value("to");
    // Both dates are required; a missing or malformed one refuses.
    const std::optional<TDateTime> start = from ? IsoDate(*from) : std::nullopt;
    const std::optional<TDateTime> end = to ? IsoDate(*to) : std::nullopt;
    if (!start || !end)
        return std::nullopt;
    request.options.startDate = *start;
    request.options.endDate = *end;

    if (const std::optional<std::string_view> name = arguments.Value("format")) {
        const std::optional<ReportFormat> format = ReportFormatNamed(*name);
        // The painted formats come from the window program, by way of the command-line program.
        if (format != ReportFormat::Text && format != ReportFormat::Csv)
            return std::nullopt;
        request.format = *format;
    }
    if (const std::optional<std::string_view> output = arguments.Value("output"))
        request.output = std::string(*output);
    if (const std::optional<std::string_view> minutes = arguments.Value("rounding")) {
        const std::optional<int> step = AsciiNumber(*minutes);
        const std::optional<Rounding> rounding = step ? RoundingOfStep(*step) : std::nullopt;
        // The text must be a number and RoundingOfStep must have a Rounding for that step;
        // otherwise the request is refused.
        if (!rounding)
            return std::nullopt;
        request.options.rounding = *rounding;
    }
    const std::optional<bool> notes = Flag(arguments, "notes", "no-notes", stored.options.includeNotes);
    // Here only-with-time is the "on" flag, so the stored onlyWithTimeSpend is passed and taken
    // directly.
    const std::optional<bool> onlyWithTime =
        Flag(arguments, "only-with-time", "all-activities", stored.options.onlyWithTimeSpend);
    if (!notes || !onlyWithTime)
        return std::nullopt;
    request.options.includeNotes = *notes;
    request.options.onlyWithTimeSpend = *onlyWithTime;
    // The folder is only recorded here; AnswerPlainReportCommand checks that it exists.
    if (const std::optional<std::string_view> folder = arguments.Value("data-folder"))
        request.dataFolder = std::string(*folder);
    return request;
}

// A locale name, or one entry of LANGUAGE: "C", "POSIX", "C.UTF-8", "en", "en_GB.UTF-8", "de_DE@euro", ...
bool IsEnglishLocale(std::string_view name)
{
    // The language is the part before the first '_', '.' or '@': "en_GB.UTF-8" gives "en",
    // "de_DE@euro" gives "de".
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    return language == "C" || language == "POSIX" || language == "en";
}

} // namespace

std::optional<ReportRequest> ReadPlainReportCommand(int argc, const char* const* argv,
                                                    const std::function<ReportRequest()>& stored)
{
    const std::optional<PlainArguments> arguments = ReadArguments(argc, argv);
    // stored() is called only after the arguments have been read successfully.
    return arguments ? RequestOf(*arguments, stored()) : std::nullopt;
}

bool MessagesInEnglish(const std::function<const char*(const char*)>& variable)
{
    // LANGUAGE lists languages by preference, separated by colons; the toolkit looks at it before the others.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        std::string_view list = value ? value : "";
        // Each colon-separated entry is checked; empty entries, as in "en::C", are skipped.
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // A single non-English entry in any variable decides: LANGUAGE="en:de" gives false
            // because of "de".
            if (!entry.empty() && !IsEnglishLocale(entry))
                return false;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // All variables unset or empty also gives true.
    return true;
}

std::optional<int> AnswerPlainReportCommand(int argc, const char* const* argv)
{
    if (!MessagesInEnglish([](const char* name) { return std::getenv(name); }))
        return std::nullopt;
    const std::optional<ReportRequest> request = ReadPlainReportCommand(argc, argv, StoredReportRequest);
    // A data folder that does not exist is a mistake the command-line program names.
    if (!request || (!request->dataFolder.empty() && !Paths::IsFolder(request->dataFolder)))
        return std::nullopt;
    // Pinned before writing, so the report reads its data from that folder.
    if (!request->dataFolder.empty())
        Paths::PinDataFolder(request->dataFolder);
    try {
        WriteTextOrCsvReport(*request);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tallymar: %s\n", error.what());
        return 1;
    }
}
