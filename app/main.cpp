// The program the user runs. The command line's answers (--help, --version, the text and CSV reports, the verbs
// that ask the running window) come from here, with only the toolkit's core library loaded; the window and the
// painted reports (PDF, and the chart as SVG or PNG) come from the window program, which this process becomes.
#include <QCoreApplication>
#include <QStringList>

#include "app/CommandLine.h"
#include "app/CommandLineProgram.h"
#include "app/Translations.h"
#include "app/VerbCommand.h"
#include "app/WindowProgram.h"

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    CommandLine commandLine;
    commandLine.Parse(arguments);
    if (commandLine.IsVerb() && commandLine.ErrorText().isEmpty() && !commandLine.AsksForHelpOrVersion()) {
        // The toolkit's core only, for the messages in the user's language.
        QCoreApplication application(argc, argv);
        InstallTranslations(application);
        return RunVerb(commandLine, "/proc/self/exe");
    }
    if (commandLine.RunsWithoutWindow() && !commandLine.AsksForDrawing())
        return RunWithoutWindow(argc, argv, commandLine, nullptr);
    return StartWindowProgram(argv);
}
