#include "app/Talmo.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/CommandLine.h"

#include "forms/ApplicationTitle.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/SessionEndSaver.h"
#include "forms/TYu.h"
#include "platform/Errors.h"
#include "platform/InstanceLock.h"
#include "platform/Paths.h"

int Talmo(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallymar"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The desktop finds the menu entry, and with it the icon, by this name.
    QApplication::setDesktopFileName(QStringLiteral("org.tallymar.Tallymar"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    SetApplicationTitle(QStringLiteral("Tallymar"));

    // Read again now that the toolkit has taken its own options (-platform, -style, ...) out.
    CommandLine commandLine;
    if (!commandLine.Parse(QApplication::arguments())) {
        std::fprintf(stderr, "tallymar: %s\nTry 'tallymar --help' for more information.\n",
                     qPrintable(commandLine.ErrorText()));
        return 2;
    }
    if (!commandLine.parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tallymar: Unknown command '%s'\nTry 'tallymar --help' for more information.\n",
                     qPrintable(commandLine.parser.positionalArguments().constFirst()));
        return 2;
    }

    // From here on, a session that ends the program with a signal still gets the records saved.
    SessionEndSaver sessionEndSaver;

    if (commandLine.parser.isSet(commandLine.dataFolder)) {
        try {
            Paths::PinDataFolder(Paths::CreateFolder(commandLine.parser.value(commandLine.dataFolder).toStdString()));
        } catch (const EInOutError& error) {
            ShowErrorBox(error.what());
            return 1;
        }
    }

    // A second instance in the same folder would overwrite the first one's records: it stops before reading or
    // writing any file.
    InstanceLock lock;
    if (lock.TryAcquire(InstanceLock::LockFilePath()) == InstanceLock::Result::HeldByAnother) {
        ShowErrorBox("Tallymar is already running in this folder");
        return 1;
    }

    CreateForms();
    frmTalmo->show();
    const int result = application.exec();
    DestroyForms();
    return result;
}
