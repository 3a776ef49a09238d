#pragma once
// The text and CSV reports, answered by the program the user runs itself, without loading the toolkit, whose core
// alone takes longer to load than such a report takes to write. It answers a plain command line only:
//   report --from YYYY-MM-DD --to YYYY-MM-DD [--format text|csv] [--output FILE] [--rounding MINUTES]
//          [--notes|--no-notes] [--all-activities|--only-with-time] [--data-folder DIR]
// with each option at most once, as "--name value" or "--name=value", in ASCII, with a data folder that exists,
// for a user whose messages are in English. Anything else, every mistake among it, is left to the command-line
// program, which reads the same command line the same way and says what is wrong in the user's language.
#include <functional>
#include <optional>

#include "app/ReportRequest.h"

// The request of a plain report command line, with the options it leaves out taken from what `stored` gives, which
// is asked only for a plain report command line; nothing when the command line is not one or holds a mistake.
// argv[0] is the program.
std::optional<ReportRequest> ReadPlainReportCommand(int argc, const char* const* argv,
                                                    const std::function<ReportRequest()>& stored);

// Whether the program's messages are in English for the locale of these variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): all of them unset, empty, C, POSIX or English.
bool MessagesInEnglish(const std::function<const char*(const char*)>& variable);

// Writes the report when the command line is a plain report command, and returns the exit code: 0 done, 1 the data
// or the output could not be read or written, with the message on standard error. Nothing, having done nothing,
// when the command line is left to the command-line program.
std::optional<int> AnswerPlainReportCommand(int argc, const char* const* argv);
