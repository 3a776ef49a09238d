#pragma once
// The command line's verbs, which ask the running window on the session bus: start, stop, toggle, status and
// activities. They load no more of the toolkit than its core library: a panel that asks for the status every
// second pays for little more than the call.
class CommandLine;

// Exit codes of the verbs.
enum VerbExit
{
    VerbDone = 0,
    VerbUnknownActivity = 1, // unknown or ambiguous activity, or nothing named and nothing timed before
    VerbBadArguments = 2,
    VerbNoAnswer = 3, // no session bus, or the window did not answer (in time)
};

// Runs the verb the command line names. `program` is the path of the running program, started again without a
// verb to open the window when start or toggle finds none running.
int RunVerb(const CommandLine& commandLine, const char* program);
