#include "app/WindowProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/Paths.h"

int StartWindowProgram(char** argv)
{
    const std::string folder = Paths::ProgramFolder();
    std::string path = folder + TALLYMAR_INSTALLED_WINDOW_PROGRAM;
    if (::access(path.c_str(), X_OK) != 0)
        path = folder + WindowProgramBeside;
    ::setenv(ProgramFolderVariable, folder.c_str(), 1);
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "tallymar: Cannot start the window program %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}
