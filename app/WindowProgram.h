#pragma once
// The window program is a program file of its own, so that the command line's short runs do not load the window
// toolkit's libraries. It is named "tallymar" too, so that process lists, pgrep and killall know the process by
// that name from its first instant, and therefore lives in a private folder: installed, the program folder
// TALLYMAR_INSTALLED_WINDOW_PROGRAM names from the installed program; in the build tree, or a copy of the program
// carried with its folder, WindowProgramBeside in the program's own folder.

// The window program's path from the folder of the program the user runs, when the program is carried with it.
inline constexpr const char* WindowProgramBeside = "libexec/tallymar/tallymar";

// Tells the window program the folder of the program the user ran, whose settings file it shares.
inline constexpr const char* ProgramFolderVariable = "TALLYMAR_PROGRAM_FOLDER";

// Replaces this process by the window program with the same arguments, so that it keeps the process, its standard
// streams and its exit code. Returns only when it cannot be started, with the exit code after saying why.
int StartWindowProgram(char** argv);
