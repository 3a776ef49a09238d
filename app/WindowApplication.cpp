#include "app/WindowApplication.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/CommandLineText.h"
#include "app/FontConfigWarmUp.h"
#include "app/Translations.h"

#include "forms/ApplicationTitle.h"
#include "forms/DBusService.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/SessionEndSaver.h"
#include "forms/StartupLoad.h"
#include "forms/TextContexts.h"
#include "forms/WindowMergeFollower.h"
#include "forms/widgets/AfterFirstPaint.h"
#include "platform/Errors.h"
#include "platform/InstanceLock.h"
#include "platform/Paths.h"

namespace {
// Read from the program's pictures and handed to the window system in every size, which takes a while: the main
// window gets it once it has painted itself, the error boxes before it at once.
void SetApplicationIcon()
{
    if (!QApplication::windowIcon().isNull())
        return;
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

void ShowStartErrorBox(const std::string& message)
{
    SetApplicationIcon();
    ShowErrorBox(message);
}

bool OwnsFolder(InstanceLock::Result result)
{
    return result == InstanceLock::Result::Acquired || result == InstanceLock::Result::Unavailable;
}
} // namespace

int RunWindowApplication(int argc, char** argv)
{
    // Started with nothing on its command line, the program works in the working folder. It takes that folder and
    // begins reading the data files at once, while the toolkit starts, which takes a while of its own. A signal
    // meanwhile still ends it the default way: nothing has been changed yet that a save would keep.
    InstanceLock lock;
    std::optional<InstanceLock::Result> lockedEarly;
    if (argc == 1) {
        lockedEarly = lock.TryAcquire(InstanceLock::LockFilePath());
        if (OwnsFolder(*lockedEarly))
            StartupLoad::Begin();
    }
    const StartupLoad::WaitOnLeaving loadDone; // a return before the windows take the load waits for it first
    FontConfigWarmUp fonts;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallymar"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    InstallTranslations(application);
    // The desktop finds the menu entry, and with it the icon, by this name.
    QApplication::setDesktopFileName(QStringLiteral("org.tallymar.Tallymar"));
    SetApplicationTitle(QStringLiteral("Tallymar"));

    // Read again now that the toolkit has taken its own options (-platform, -style, ...) out.
    CommandLine commandLine;
    if (!commandLine.Parse(QApplication::arguments())) {
        std::fprintf(stderr, "tallymar: %s\n%s\n", qPrintable(commandLine.ErrorText()),
                     qPrintable(CommandLineText::tr("Try 'tallymar --help' for more information.")));
        return 2;
    }
    if (!commandLine.parser.positionalArguments().isEmpty()) {
        std::fprintf(
            stderr, "tallymar: %s\n%s\n",
            qPrintable(
                CommandLineText::tr("Unknown command '%1'").arg(commandLine.parser.positionalArguments().constFirst())),
            qPrintable(CommandLineText::tr("Try 'tallymar --help' for more information.")));
        return 2;
    }

    if (commandLine.parser.isSet(commandLine.dataFolder)) {
        try {
            Paths::PinDataFolder(Paths::CreateFolder(commandLine.parser.value(commandLine.dataFolder).toStdString()));
        } catch (const EInOutError& error) {
            ShowStartErrorBox(error.what());
            return 1;
        }
    }

    // A second instance in the same folder would overwrite the first one's records: it stops before reading or
    // writing any file. Until it owns the folder, a signal ends it the default way, without saving anything.
    const std::string lockPath = InstanceLock::LockFilePath();
    switch (lockedEarly ? *lockedEarly : lock.TryAcquire(lockPath)) {
    case InstanceLock::Result::HeldByAnother:
        ShowStartErrorBox(ErrorText::tr("Tallymar is already running in this folder").toStdString());
        return 1;
    case InstanceLock::Result::Refused:
        ShowStartErrorBox(
            ErrorText::tr("Tallymar cannot open its lock file \"%1\", so it cannot tell whether it is already "
                          "running in this folder (perhaps for another user). Make the file readable, or "
                          "remove it when no copy of Tallymar runs here")
                .arg(QString::fromStdString(lockPath))
                .toStdString());
        return 1;
    case InstanceLock::Result::Acquired:
    case InstanceLock::Result::Unavailable:
        break;
    }

    // From here on, a session that ends the program with a signal still gets the records saved.
    SessionEndSaver sessionEndSaver;
    // The data files are read while the windows are built; the main window waits for them before it fills in.
    if (!lockedEarly)
        StartupLoad::Begin();
    fonts.Wait();
    CreateMainWindowFirst();
    RunAfterFirstPaint(mainWindow, [] { SetApplicationIcon(); });
    sessionEndSaver.SetBeforeSave([] { mainWindow->mNoteExit(); });
    // What another computer writes into the folder reaches the window while it runs.
    (new WindowMergeFollower(mainWindow))->Start();
    mainWindow->show();
    OfferDBusService(mainWindow);
    const int result = application.exec();
    DestroyForms();
    return result;
}
