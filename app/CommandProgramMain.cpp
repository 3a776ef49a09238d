// The command-line program, started by the program the user runs for every command line but a start of the
// window and a plain text or CSV report, which that program answers itself. The command line's other answers
// (--help, --version, the text and CSV reports in the user's language or with a mistake to explain, the verbs that
// ask the running window) come from here, with only the toolkit's core library loaded; the window and the painted
// reports (PDF, and the chart as SVG or PNG) come from the window program, which this process becomes.
#include <cstdlib>
#include <cstring>

#include "app/CommandLine.h"
#include "app/CommandLineProgram.h"
#include "app/WindowProgram.h"
#include "platform/Paths.h"

namespace {

// Whether the window program could open its window: a display to reach, or a platform chosen for the toolkit,
// in its environment or with its own option, which the toolkit takes with one dash or two.
bool WindowCanOpen(int argc, char** argv)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    for (int index = 1; index < argc; ++index)
        if (std::strcmp(argv[index], "-platform") == 0 || std::strcmp(argv[index], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // It shares the settings file of the program the user ran. The variable stays set: a verb that starts the
    // window runs this program again, which starts the window program from there.
    if (const char* folder = std::getenv(ProgramFolderVariable))
        Paths::PinProgramFolder(folder);
    CommandLine commandLine;
    if (const std::optional<int> verbExit = RunVerbIfAsked(argc, argv, commandLine))
        return *verbExit;
    if (commandLine.RunsWithoutWindow() && !commandLine.AsksForDrawing())
        return RunWithoutWindow(argc, argv, commandLine, nullptr);
    // A command line that would open the window, and that this program cannot read, may hold the toolkit's own
    // options (-style, -platform ...), which only the window program knows; but where no window can open, the
    // window program could only fail on the display, so the mistake is told here.
    if (!commandLine.ErrorText().isEmpty() && !WindowCanOpen(argc, argv))
        return RunWithoutWindow(argc, argv, commandLine, nullptr);
    return StartWindowProgram(argv);
}
