/*
 * Builds the report-and-settings page and the About page as pages of the main window, and applies
 * what the settings page holds. Both buttons of the settings page run their handlers inside
 * RunGuarded. Applying the settings first resets the busy and save timers from the fields. It then
 * writes each field to the Settings section of the settings file and hands the away threshold to
 * the away monitor.
 */
#include "forms/TYu.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/AwayMonitor.h"
#include "forms/ErrorBox.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/TAnchorPanel.h"
#include "forms/widgets/TRadioGroup.h"
#include "forms/widgets/TTimer.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace {
int32_t FieldValue(const QLineEdit* field)
{
    // The field's text goes through std::string because StrToInt is given narrow text; every
    // number field of the settings page is read this way.
    return StrToInt(field->text().toStdString());
}
} // namespace

void TfrmTalmo::BuildReportPage()
{
    tbshtReport = new TReportSettingsPage(pgcntrlTY);
    AddPage(tbshtReport, QStringLiteral("tbshtReport"), QStringLiteral("Report/se&ttings"),
            &TfrmTalmo::tbshtReportShow);
    connect(tbshtReport->btnReportRefresh, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btnReportRefreshClick(); }); });
    connect(tbshtReport->btnApplySettings, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btnApplySettingsClick(); }); });
}

void TfrmTalmo::BuildAboutPage()
{
    tbshtSettings = new TAboutPage(pgcntrlTY);
    AddPage(tbshtSettings, QStringLiteral("tbshtSettings"), QStringLiteral("A&bout"), &TfrmTalmo::tbshtSettingsShow);
}

void TfrmTalmo::btnApplySettingsClick()
{
    // The timers take their new periods at once, before anything is written; each field is then
    // read again for the file.
    tmrBusy->SetInterval(TimerPeriod(FieldValue(tbshtReport->edtUpdateTimeSpend), 1000));
    tmrSaveData->SetInterval(TimerPeriod(FieldValue(tbshtReport->edtSaveData), 60000));
    TIniFile ini(Paths::SettingsFile());
    ini.WriteInteger("Settings", "UpdateTimeSpend", FieldValue(tbshtReport->edtUpdateTimeSpend));
    ini.WriteInteger("Settings", "SaveDataInterval", FieldValue(tbshtReport->edtSaveData));
    ini.WriteInteger("Settings", "AutoDeleteDays", FieldValue(tbshtReport->edtAutoDeleteDays));
    ini.WriteBool("Settings", "ArchiveDeletedActivities", tbshtReport->chkbxArchive->isChecked());
    ini.WriteBool("Settings", "ConfirmDeleteActivity", tbshtReport->chkbxConfirmDelete->isChecked());
    // Read once, so the value saved and the monitor's threshold cannot differ.
    const int32_t askAfter = FieldValue(tbshtReport->edtAskAfterAway);
    ini.WriteInteger("Settings", "AskAfterMinutesAway", askAfter);
    awayMonitor->SetThresholdMinutes(askAfter);
    ini.WriteBool("Settings", "CloseToTray", tbshtReport->chkbxCloseToTray->isChecked());
}
