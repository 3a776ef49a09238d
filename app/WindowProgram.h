#pragma once
// The window program is a program file of its own beside this one, so that the command line's short runs do not
// load the window toolkit's libraries.

// Its file name, in the folder of the program that starts it.
inline constexpr const char* WindowProgramFileName = "tallymar-window";

// Replaces this process by the window program with the same arguments, so that it keeps the process, its standard
// streams and its exit code. Returns only when it cannot be started, with the exit code after saying why.
int StartWindowProgram(char** argv);
