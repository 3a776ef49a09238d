#include <QCheckBox>
#include <QDateTimeEdit>
#include <QTimer>
#include <utility>

#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/TRadioGroup.h"
#include "forms/TYReportU.h"
#include "forms/TYu.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "report/ReportBuilder.h"
#include "report/ReportLines.h"

void TfrmTalmo::btnReportRefreshClick()
{
    CreateReport(nullptr);
}

void TfrmTalmo::CreateReport(void (TfrmReport::*pressInReport)())
{
    // The chosen settings are kept first, so that they come back at the next start even if the build fails. They
    // go into the file together, in one write.
    {
        TIniFile settings(Paths::SettingsFile());
        settings.HoldWrites();
        settings.WriteDate("Report", "ReportStartDate", PickerValue(calReportStart));
        settings.WriteDate("Report", "ReportEndDate", PickerValue(calReportEnd));
        settings.WriteBool("Report", "OnlyTimeSpendActivities", chkbxDisplayTimeSpend->isChecked());
        settings.WriteBool("Report", "IncludeNotesToo", chkbxNotes->isChecked());
        settings.WriteInteger("Report", "RoundTimeTo", rdgrpRounding->ItemIndex());
        settings.CommitWrites();
    }

    // In force until the report window has closed: the day list's times written meanwhile use it as well.
    const LongTimeFormatOverride reportTimes("hh:mm:ss");

    ReportOptions options;
    options.startDate = PickerValue(calReportStart);
    options.endDate = PickerValue(calReportEnd);
    options.onlyWithTimeSpend = chkbxDisplayTimeSpend->isChecked();
    options.includeNotes = chkbxNotes->isChecked();
    options.roundingIndex = rdgrpRounding->ItemIndex();

    // The rows stay with the window, so that what it exports is the report it shows.
    ReportLines report;
    ReportRowTable rows;
    try {
        BuildReport(options, report, rows);
    } catch (...) {
        frmReport->ShowReport(std::move(report)); // the view keeps what was written before the failure
        frmReport->KeepRows({});
        throw;
    }
    frmReport->ShowReport(std::move(report));
    frmReport->KeepRows(std::move(rows));
    if (pressInReport)
        QTimer::singleShot(0, frmReport,
                           [pressInReport] { RunGuarded([pressInReport] { (frmReport->*pressInReport)(); }); });
    frmReport->exec();
}
