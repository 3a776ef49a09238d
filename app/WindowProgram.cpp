/*
 * Finds one of the private programs and replaces this process with it, trying the installed path
 * first and the path beside the program's folder second.
 */
#include "app/WindowProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/Paths.h"

namespace {

int StartPrivateProgram(const char* installed, const char* beside, const char* what, char** argv)
{
    const std::string folder = Paths::ProgramFolder();
    std::string path = folder + installed;
    // If the installed copy is not executable, the copy beside the program is used without
    // checking it; execv then reports whether it exists.
    if (::access(path.c_str(), X_OK) != 0)
        path = folder + beside;
    ::setenv(ProgramFolderVariable, folder.c_str(), 1);
    ::execv(path.c_str(), argv);
    // execv returns only on failure, leaving errno set for the message.
    std::fprintf(stderr, "tallymar: Cannot start the %s program %s: %s\n", what, path.c_str(), std::strerror(errno));
    return 1;
}

} // namespace

int StartWindowProgram(char** argv)
{
    return StartPrivateProgram(TALLYMAR_INSTALLED_WINDOW_PROGRAM, WindowProgramBeside, "window", argv);
}

int StartCommandProgram(char** argv)
{
    return StartPrivateProgram(TALLYMAR_INSTALLED_COMMAND_PROGRAM, CommandProgramBeside, "command-line", argv);
}
