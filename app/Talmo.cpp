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
    // From here on, a session that ends the program with a signal still gets the records saved.
    SessionEndSaver sessionEndSaver;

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
