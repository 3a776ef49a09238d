#include <QStringList>

#include "app/CommandLine.h"
#include "app/CommandLineProgram.h"
#include "app/Talmo.h"

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    CommandLine commandLine;
    commandLine.Parse(arguments);
    if (commandLine.RunsWithoutWindow())
        return RunWithoutWindow(argc, argv, commandLine);
    return Talmo(argc, argv);
}
