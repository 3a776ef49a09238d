#pragma once
// The program the user runs loads no library of the toolkit: it hands a start of the window to the window program and
// every command line it does not answer itself (app/PlainReportCommand.h) to the command-line program, which loads only
// the toolkit's core, so that neither the window's start nor the command line's short runs load more than they use.
// Both are named "tallymar" too, so that process lists, pgrep and killall know the process by that name from its first
// instant, and therefore live in private folders: installed, where TALLYMAR_INSTALLED_WINDOW_PROGRAM and
// TALLYMAR_INSTALLED_COMMAND_PROGRAM name them from the installed program; in the build tree, or a copy of the program
// carried with its folders, WindowProgramBeside and CommandProgramBeside in the program's own folder.

// The private programs' paths from the folder of the program the user runs, when they are carried with it.
inline constexpr const char* WindowProgramBeside = "libexec/tallymar/tallymar";
inline constexpr const char* CommandProgramBeside = "libexec/tallymar/command/tallymar";

// Tells the private programs the folder of the program the user ran, whose settings file they share.
inline constexpr const char* ProgramFolderVariable = "TALLYMAR_PROGRAM_FOLDER";

// Replaces this process by the window program with the same arguments, so that it keeps the process, its standard
// streams and its exit code. Returns only when it cannot be started, with the exit code after saying why.
int StartWindowProgram(char** argv);
// The same for the command-line program.
int StartCommandProgram(char** argv);
