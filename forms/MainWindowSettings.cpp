/*
 * Builds the report/settings page and the about page, and applies the settings the user enters on
 * the first. Each button's click runs its handler through RunGuarded, like the window's other
 * handlers. Applying gives the busy and save timers their new intervals, writes every field to the
 * settings file and passes the away threshold to the away monitor.
 */
#include "forms/MainWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "forms/AwayMonitor.h"
#include "forms/ErrorBox.h"
#include "forms/TextContexts.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace {
int32_t FieldValue(const QLineEdit* field)
{
    return StrToInt(field->text().toStdString());
}
} // namespace

void MainWindow::BuildReportPage()
{
    tbshtReport = new ReportSettingsPage(pgcntrlTY);
    AddPage(tbshtReport, QStringLiteral("tbshtReport"), MainWindowText::tr("Report/se&ttings"),
            &MainWindow::tbshtReportShow);
    connect(tbshtReport->btnReportRefresh, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btnReportRefreshClick(); }); });
    connect(tbshtReport->btnApplySettings, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btnApplySettingsClick(); }); });
}

void MainWindow::BuildAboutPage()
{
    tbshtAbout = new AboutPage(pgcntrlTY);
    AddPage(tbshtAbout, QStringLiteral("tbshtSettings"), MainWindowText::tr("A&bout"), &MainWindow::tbshtAboutShow);
}

void MainWindow::btnApplySettingsClick()
{
    // The update and save fields are each read twice: once here for the timers, before the
    // settings file is opened, and again below for the file.
    tmrBusy->SetInterval(TimerPeriod(FieldValue(tbshtReport->edtUpdateTimeSpend), 1000));
    tmrSaveData->SetInterval(TimerPeriod(FieldValue(tbshtReport->edtSaveData), 60000));
    TIniFile ini(Paths::SettingsFile());
    // Each key is written as soon as its field reads: a field that does not read stops here, after the keys before it.
    WriteSetting(ini, SettingKeys::UpdateTimeSpend, FieldValue(tbshtReport->edtUpdateTimeSpend));
    WriteSetting(ini, SettingKeys::SaveDataInterval, FieldValue(tbshtReport->edtSaveData));
    WriteSetting(ini, SettingKeys::AutoDeleteDays, FieldValue(tbshtReport->edtAutoDeleteDays));
    WriteSetting(ini, SettingKeys::ArchiveDeletedActivities, tbshtReport->chkbxArchive->isChecked());
    WriteSetting(ini, SettingKeys::ConfirmDeleteActivity, tbshtReport->chkbxConfirmDelete->isChecked());
    // Read once, so the file and the away monitor get the same threshold.
    const int32_t askAfter = FieldValue(tbshtReport->edtAskAfterAway);
    WriteSetting(ini, SettingKeys::AskAfterMinutesAway, askAfter);
    awayMonitor->SetThresholdMinutes(askAfter);
    // Close-to-tray is only stored here; nothing in this method applies it to the window.
    WriteSetting(ini, SettingKeys::CloseToTray, tbshtReport->chkbxCloseToTray->isChecked());
}
