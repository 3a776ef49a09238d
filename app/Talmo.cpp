#include "app/Talmo.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/CommandLine.h"

#include "forms/ApplicationTitle.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/SessionEndSaver.h"
#include "forms/StartupLoad.h"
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

    if (commandLine.parser.isSet(commandLine.dataFolder)) {
        try {
            Paths::PinDataFolder(Paths::CreateFolder(commandLine.parser.value(commandLine.dataFolder).toStdString()));
        } catch (const EInOutError& error) {
            ShowErrorBox(error.what());
            return 1;
        }
    }

    // A second instance in the same folder would overwrite the first one's records: it stops before reading or
    // writing any file. Until it owns the folder, a signal ends it the default way, without saving anything.
    InstanceLock lock;
    const std::string lockPath = InstanceLock::LockFilePath();
    switch (lock.TryAcquire(lockPath)) {
    case InstanceLock::Result::HeldByAnother:
        ShowErrorBox("Tallymar is already running in this folder");
        return 1;
    case InstanceLock::Result::Refused:
        ShowErrorBox("Tallymar cannot open its lock file \"" + lockPath +
                     "\", so it cannot tell whether it is already running in this folder (perhaps for another "
                     "user). Make the file readable, or remove it when no copy of Tallymar runs here");
        return 1;
    case InstanceLock::Result::Acquired:
    case InstanceLock::Result::Unavailable:
        break;
    }

    // From here on, a session that ends the program with a signal still gets the records saved.
    SessionEndSaver sessionEndSaver;
    // The data files are read while the windows are built; the main window waits for them before it fills in.
    StartupLoad::Begin();
    CreateForms();
    sessionEndSaver.SetBeforeSave([] { frmTalmo->mNoteExit(); });
    frmTalmo->show();
    const int result = application.exec();
    DestroyForms();
    return result;
}
