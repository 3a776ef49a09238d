#include "app/Talmo.h"

#include <QApplication>

#include "forms/ApplicationTitle.h"
#include "forms/Forms.h"
#include "forms/TYu.h"

int Talmo(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Tallymar"));
    CreateForms();
    frmTalmo->show();
    const int result = application.exec();
    DestroyForms();
    return result;
}
