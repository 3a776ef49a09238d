#include "app/Talmo.h"

#include <QApplication>

#include "forms/ApplicationTitle.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/SessionEndSaver.h"
#include "forms/TYu.h"
#include "platform/InstanceLock.h"

int Talmo(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallymar"));
    SetApplicationTitle(QStringLiteral("Tallymar"));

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
    CreateForms();
    sessionEndSaver.SetBeforeSave([] { frmTalmo->mNoteExit(); });
    frmTalmo->show();
    const int result = application.exec();
    DestroyForms();
    return result;
}
