#pragma once
// The translation contexts of the windows. Each window and page translates its texts under a name of its own that
// does not follow the class whose code shows them, so code can move between classes and keep its translations:
// RegisterPageText::tr("...") is translated as a text of the "Register time" page wherever it is written.
#include <QCoreApplication>

struct MainWindowText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
struct RegisterPageText
{
    Q_DECLARE_TR_FUNCTIONS(RegisterPage)
};
struct ActivitiesPageText
{
    Q_DECLARE_TR_FUNCTIONS(ActivitiesPage)
};
struct ReportSettingsPageText
{
    Q_DECLARE_TR_FUNCTIONS(ReportSettingsPage)
};
struct AboutPageText
{
    Q_DECLARE_TR_FUNCTIONS(AboutPage)
};
struct AddActivityDialogText
{
    Q_DECLARE_TR_FUNCTIONS(AddActivityDialog)
};
struct EditTimeDialogText
{
    Q_DECLARE_TR_FUNCTIONS(EditTimeDialog)
};
struct ComingBackDialogText
{
    Q_DECLARE_TR_FUNCTIONS(ComingBackDialog)
};
struct ReportWindowText
{
    Q_DECLARE_TR_FUNCTIONS(ReportWindow)
};
struct ReportChartText
{
    Q_DECLARE_TR_FUNCTIONS(ReportChart)
};
struct TrayIconText
{
    Q_DECLARE_TR_FUNCTIONS(TrayIcon)
};
// The names of the changes that undo and redo take back or make again.
struct UndoText
{
    Q_DECLARE_TR_FUNCTIONS(Undo)
};
// The reminders and where the time away is read from.
struct AwayText
{
    Q_DECLARE_TR_FUNCTIONS(Away)
};
// Messages of the general error box and of the failed-save box.
struct ErrorText
{
    Q_DECLARE_TR_FUNCTIONS(Error)
};
// The session bus service's answers about naming and starting an activity.
struct ActivityMatchText
{
    Q_DECLARE_TR_FUNCTIONS(ActivityMatch)
};

// A text with a count, as English writes it where no translation gives its plural forms: a "(s)" is dropped for
// one and becomes "s" for any other count ("its time on %n day(s)").
inline QString WithEnglishPlural(QString text, int count)
{
    return text.replace(QStringLiteral("(s)"), count == 1 ? QString() : QStringLiteral("s"));
}
