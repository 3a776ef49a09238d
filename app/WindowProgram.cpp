#include "app/WindowProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/Paths.h"

int StartWindowProgram(char** argv)
{
    const std::string path = Paths::ProgramFolder() + WindowProgramFileName;
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "tallymar: Cannot start the window program %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}
