#pragma once
// The program's four windows, each created once and alive until the end.
class MainWindow;
class AddActivityDialog;
class EditTimeDialog;
class ReportWindow;

extern MainWindow* mainWindow;
extern AddActivityDialog* addActivityDialog;
extern EditTimeDialog* editTimeDialog;
extern ReportWindow* reportWindow;

// Creates the four windows in order: main window, add-activity dialog, edit-time dialog, report window. Each
// window's reference is set before its creation handler runs; a failing creation handler is shown in the error
// box and the program goes on.
void CreateForms();
// Creates only the main window; the other three are created the first time they are asked for, through the
// getters below, so that the start does not wait for windows the user may never open.
void CreateMainWindowFirst();
// Destroys them again (tests; the program ends with them).
void DestroyForms();

// The window, created now if the program creates them on first use and this is the first; otherwise the window
// as CreateForms left it (null when it never ran).
AddActivityDialog* AddActivityDialogForm();
EditTimeDialog* EditTimeDialogForm();
ReportWindow* ReportWindowForm();
