/*
 * Holds the four window pointers as globals. CreateForms builds all four at once.
 * CreateMainWindowFirst builds only the main window and sets a flag under which each getter builds
 * its window on the first request.
 */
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

namespace {

bool createdOnFirstUse = false;

// Sets the reference before the creation handler runs, as the windows' handlers may look at it.
template <typename Form> Form* Create(Form*& form)
{
    form = new Form;
    // A throwing FormCreate is reported, and the partly set-up window is still kept and returned.
    RunGuarded([&form] { form->FormCreate(); });
    return form;
}

template <typename Form> Form* OnFirstUse(Form*& form)
{
    // Without the flag, a missing window is not created.
    if (!form && createdOnFirstUse)
        Create(form);
    return form;
}

} // namespace

void CreateForms()
{
    Create(mainWindow);
    Create(addActivityDialog);
    Create(editTimeDialog);
    Create(reportWindow);
}

void CreateMainWindowFirst()
{
    createdOnFirstUse = true;
    Create(mainWindow);
}

void DestroyForms()
{
    // Deleted in the reverse order of creation, main window last; clearing the flag lets a later
    // start begin afresh.
    delete reportWindow;
    reportWindow = nullptr;
    delete editTimeDialog;
    editTimeDialog = nullptr;
    delete addActivityDialog;
    addActivityDialog = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
    createdOnFirstUse = false;
}

AddActivityDialog* AddActivityDialogForm()
{
    return OnFirstUse(addActivityDialog);
}

EditTimeDialog* EditTimeDialogForm()
{
    return OnFirstUse(editTimeDialog);
}

ReportWindow* ReportWindowForm()
{
    return OnFirstUse(reportWindow);
}
