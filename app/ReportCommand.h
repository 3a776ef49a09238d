#pragma once
// "tallymar report ...": writes the report of a data folder as text, CSV or PDF, without a window.
class CommandLine;

// Exit codes: 0 done, 1 the data or the output could not be read or written, 2 bad arguments. Messages go to
// standard error.
int RunReportCommand(const CommandLine& commandLine);
