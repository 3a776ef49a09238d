// The program the user runs. It loads no library of the toolkit, whose core alone takes longer to load than
// everything this program does: a start of the window (nothing on the command line but a data folder, as the menu
// entry starts it) goes straight to the window program; a plain text or CSV report it writes itself; every other
// command line goes to the command-line program.
#include <cstring>
#include <optional>

#include "app/PlainReportCommand.h"
#include "app/WindowProgram.h"

namespace {

// Whether the command line only starts the window, perhaps in a given data folder. The window program reads it
// again in full, as it does when started otherwise.
bool StartsTheWindow(int argc, char** argv)
{
    constexpr const char* DataFolder = "--data-folder";
    const std::size_t length = std::strlen(DataFolder);
    if (argc == 1)
        return true;
    if (argc == 2)
        return std::strncmp(argv[1], DataFolder, length) == 0 && argv[1][length] == '=';
    return argc == 3 && std::strcmp(argv[1], DataFolder) == 0 && argv[2][0] != '-';
}

} // namespace

int main(int argc, char** argv)
{
    if (StartsTheWindow(argc, argv))
        return StartWindowProgram(argv);
    if (const std::optional<int> exitCode = AnswerPlainReportCommand(argc, argv))
        return *exitCode;
    return StartCommandProgram(argv);
}
