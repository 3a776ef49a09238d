#include "forms/Forms.h"

#include "forms/AddActivityDialog.h"
#include "forms/EditTimeDialog.h"
#include "forms/ErrorBox.h"
#include "forms/MainWindow.h"
#include "forms/ReportWindow.h"

MainWindow* mainWindow = nullptr;
AddActivityDialog* addActivityDialog = nullptr;
EditTimeDialog* editTimeDialog = nullptr;
ReportWindow* reportWindow = nullptr;

void CreateForms()
{
    mainWindow = new MainWindow;
    RunGuarded([] { mainWindow->FormCreate(); });
    addActivityDialog = new AddActivityDialog;
    RunGuarded([] { addActivityDialog->FormCreate(); });
    editTimeDialog = new EditTimeDialog;
    RunGuarded([] { editTimeDialog->FormCreate(); });
    reportWindow = new ReportWindow;
    RunGuarded([] { reportWindow->FormCreate(); });
}

void DestroyForms()
{
    delete reportWindow;
    reportWindow = nullptr;
    delete editTimeDialog;
    editTimeDialog = nullptr;
    delete addActivityDialog;
    addActivityDialog = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
}
