#pragma once
// The program run from a command line without a window: the report command, --help, --version, and the message
// for arguments it cannot read.
class CommandLine;

int RunWithoutWindow(int argc, char** argv, CommandLine& commandLine);
