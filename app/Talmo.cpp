#include "app/Talmo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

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

    QCommandLineParser commandLine;
    commandLine.setApplicationDescription(QStringLiteral("Registers the time you spend on activities, day by day."));
    commandLine.addHelpOption();
    commandLine.addVersionOption();
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
                                        QStringLiteral("Keep the data files in <folder>, created when missing, "
                                                       "instead of the folder the program starts in."),
                                        QStringLiteral("folder"));
    commandLine.addOption(dataFolder);
    commandLine.process(application);

    // From here on, a session that ends the program with a signal still gets the records saved.
    SessionEndSaver sessionEndSaver;

    if (commandLine.isSet(dataFolder)) {
        try {
            Paths::PinDataFolder(Paths::CreateFolder(commandLine.value(dataFolder).toStdString()));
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
