// The "Report/settings" page's "Save changes": the program settings take effect at once and are written to the
// settings file.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "forms/AwayMonitor.h"
#include "forms/ErrorBox.h"
#include "forms/Reminders.h"
#include "forms/ReportSettingsPage.h"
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

void ReportSettingsPage::ConnectHandlers()
{
    connect(btnReportRefresh, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnReportRefreshClick(); }); });
    connect(btnApplySettings, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnApplySettingsClick(); }); });
}

void ReportSettingsPage::btnApplySettingsClick()
{
    services_.busyTimer.SetInterval(TimerPeriod(FieldValue(edtUpdateTimeSpend), 1000));
    services_.saveTimer.SetInterval(TimerPeriod(FieldValue(edtSaveData), 60000));
    TIniFile ini(Paths::SettingsFile());
    // Each key is written as soon as its field reads: a field that does not read stops here, after the keys before it.
    WriteSetting(ini, SettingKeys::UpdateTimeSpend, FieldValue(edtUpdateTimeSpend));
    WriteSetting(ini, SettingKeys::SaveDataInterval, FieldValue(edtSaveData));
    WriteSetting(ini, SettingKeys::AutoDeleteDays, FieldValue(edtAutoDeleteDays));
    WriteSetting(ini, SettingKeys::ArchiveDeletedActivities, chkbxArchive->isChecked());
    WriteSetting(ini, SettingKeys::ConfirmDeleteActivity, chkbxConfirmDelete->isChecked());
    const int32_t askAfter = FieldValue(edtAskAfterAway);
    WriteSetting(ini, SettingKeys::AskAfterMinutesAway, askAfter);
    services_.away.SetThresholdMinutes(askAfter);
    WriteSetting(ini, SettingKeys::CloseToTray, chkbxCloseToTray->isChecked());
    const int32_t nothingTimed = FieldValue(edtRemindNothingTimed);
    WriteSetting(ini, SettingKeys::RemindNothingTimedMinutes, nothingTimed);
    services_.reminders.SetNothingTimedMinutes(nothingTimed);
    const int32_t longRun = FieldValue(edtRemindLongRun);
    WriteSetting(ini, SettingKeys::RemindLongRunHours, longRun);
    services_.reminders.SetLongRunHours(longRun);
}
