// The "Report/settings" page's "Create report": the chosen settings are kept, and the report is built and shown.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QTimer>
#include <utility>

#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/QuickRangeBar.h"
#include "forms/ReportSettingsPage.h"
#include "forms/ReportWindow.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/RadioGroup.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "report/ReportBuilder.h"
#include "report/ReportLines.h"

void ReportSettingsPage::btnReportRefreshClick()
{
    CreateReport(nullptr);
}

void ReportSettingsPage::CreateReport(void (ReportWindow::*pressInReport)())
{
    // The chosen settings are kept first, so that they come back at the next start even if the build fails. They
    // go into the file together, in one write.
    ReportSettings chosen;
    chosen.startDate = PickerValue(calReportStart);
    chosen.endDate = PickerValue(calReportEnd);
    chosen.onlyTimeSpendActivities = chkbxDisplayTimeSpend->isChecked();
    chosen.includeNotesToo = chkbxNotes->isChecked();
    chosen.roundTimeTo = RoundingOfIndex(rdgrpRounding->ItemIndex());
    {
        TIniFile settings(Paths::SettingsFile());
        SaveReportSettings(settings, chosen);
    }

    // In force until the report window has closed: the day list's times written meanwhile use it as well.
    const LongTimeFormatOverride reportTimes("hh:mm:ss");

    ReportOptions options;
    options.startDate = chosen.startDate;
    options.endDate = chosen.endDate;
    options.onlyWithTimeSpend = chosen.onlyTimeSpendActivities;
    options.includeNotes = chosen.includeNotesToo;
    options.rounding = chosen.roundTimeTo;

    // The rows stay with the window, so that what it exports is the report it shows.
    // Built into the memory of the report shown before, which a report made again needs about as much of.
    ReportLines report = ReportWindowForm()->TakeReportLines();
    ReportRowTable rows = reportWindow->TakeRows();
    try {
        BuildReport(options, report, rows);
    } catch (...) {
        reportWindow->ShowReport(std::move(report)); // the view keeps what was written before the failure
        reportWindow->KeepRows({});
        throw;
    }
    report.ReleaseSpare();
    rows.ReleaseSpare();
    reportWindow->ShowReport(std::move(report));
    reportWindow->KeepChartSettings(options, QuickRangeBar::Of(this)->FirstDayOfWeek());
    reportWindow->KeepRows(std::move(rows));
    if (pressInReport)
        QTimer::singleShot(0, reportWindow,
                           [pressInReport] { RunGuarded([pressInReport] { (reportWindow->*pressInReport)(); }); });
    reportWindow->exec();
}
