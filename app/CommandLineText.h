#pragma once
// The translation context of the command line's messages and help.
#include <QCoreApplication>

struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
