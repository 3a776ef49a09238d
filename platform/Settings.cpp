/*
 * Reads and writes each settings key through the TIniFile call of its value type, and groups the
 * keys of a section into one struct to load or save. Loading adds what the structs rely on: a
 * window size no smaller than its default, a window place only when both coordinates read, and
 * report dates that fall back to the given day. Saving the report brackets its writes with
 * HoldWrites and CommitWrites; the window keys go out one by one.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <string>

#include "platform/NumberText.h"
#include "platform/TimeText.h"

int32_t ReadSetting(const TIniFile& ini, const SettingKey<int32_t>& key)
{
    return ini.ReadInteger(key.section, key.name, key.byDefault);
}

bool ReadSetting(const TIniFile& ini, const SettingKey<bool>& key)
{
    return ini.ReadBool(key.section, key.name, key.byDefault);
}

std::optional<int32_t> ReadSetting(const TIniFile& ini, const SettingKey<std::optional<int32_t>>& key)
{
    int32_t value = 0;
    // Read as text rather than with ReadInteger, so that a missing or non-numeric value comes back
    // as the key's default, nullopt for the window's place, instead of some number.
    if (!TryStrToInt(ini.ReadString(key.section, key.name, {}), value))
        return key.byDefault;
    return value;
}

std::optional<TDateTime> ReadSetting(const TIniFile& ini, const SettingKey<std::optional<TDateTime>>& key)
{
    const std::string text = ini.ReadString(key.section, key.name, {});
    TDateTime value = 0;
    // Empty text, as from a missing key, goes straight to the default; other text is parsed by
    // TryStrToDate with the user's short date pattern.
    if (!text.empty() && TryStrToDate(text, value))
        return value;
    return key.byDefault;
}

Rounding ReadSetting(const TIniFile& ini, const SettingKey<Rounding>& key)
{
    // The stored number is clamped by RoundingOfIndex: a stored 9 reads as Nothing, a stored -3 as
    // NoneChosen.
    return RoundingOfIndex(ini.ReadInteger(key.section, key.name, IndexOfRounding(key.byDefault)));
}

WeekStart ReadSetting(const TIniFile& ini, const SettingKey<WeekStart>& key)
{
    return WeekStartOfIndex(ini.ReadInteger(key.section, key.name, static_cast<int32_t>(key.byDefault)));
}

void WriteSetting(TIniFile& ini, const SettingKey<int32_t>& key, int32_t value)
{
    ini.WriteInteger(key.section, key.name, value);
}

void WriteSetting(TIniFile& ini, const SettingKey<bool>& key, bool value)
{
    ini.WriteBool(key.section, key.name, value);
}

// The optional key takes a plain number; its key type only picks this overload.
void WriteSetting(TIniFile& ini, const SettingKey<std::optional<int32_t>>& key, int32_t value)
{
    ini.WriteInteger(key.section, key.name, value);
}

void WriteSetting(TIniFile& ini, const SettingKey<std::optional<TDateTime>>& key, TDateTime value)
{
    ini.WriteDate(key.section, key.name, value);
}

void WriteSetting(TIniFile& ini, const SettingKey<Rounding>& key, Rounding value)
{
    ini.WriteInteger(key.section, key.name, IndexOfRounding(value));
}

void WriteSetting(TIniFile& ini, const SettingKey<WeekStart>& key, WeekStart value)
{
    ini.WriteInteger(key.section, key.name, static_cast<int32_t>(value));
}

WindowSettings LoadWindowSettings(const TIniFile& ini)
{
    WindowSettings settings;
    // A stored 400 reads as 570, the default; a missing or unreadable key gives the default too.
    settings.width = std::max(ReadSetting(ini, SettingKeys::FormWidth), SettingKeys::FormWidth.byDefault);
    settings.height = std::max(ReadSetting(ini, SettingKeys::FormHeight), SettingKeys::FormHeight.byDefault);
    settings.left = ReadSetting(ini, SettingKeys::FormLeft);
    settings.top = ReadSetting(ini, SettingKeys::FormTop);
    // One coordinate alone is dropped, so the window is never placed by half a position.
    if (!settings.left || !settings.top)
        settings.left = settings.top = std::nullopt;
    return settings;
}

ProgramSettings LoadProgramSettings(const TIniFile& ini)
{
    ProgramSettings settings;
    // These values come back as stored, without range checks: a stored -5 stays -5.
    settings.updateTimeSpend = ReadSetting(ini, SettingKeys::UpdateTimeSpend);
    settings.saveDataInterval = ReadSetting(ini, SettingKeys::SaveDataInterval);
    settings.autoDeleteDays = ReadSetting(ini, SettingKeys::AutoDeleteDays);
    settings.archiveDeletedActivities = ReadSetting(ini, SettingKeys::ArchiveDeletedActivities);
    settings.confirmDeleteActivity = ReadSetting(ini, SettingKeys::ConfirmDeleteActivity);
    settings.askAfterMinutesAway = ReadSetting(ini, SettingKeys::AskAfterMinutesAway);
    settings.closeToTray = ReadSetting(ini, SettingKeys::CloseToTray);
    settings.remindNothingTimedMinutes = ReadSetting(ini, SettingKeys::RemindNothingTimedMinutes);
    settings.remindLongRunHours = ReadSetting(ini, SettingKeys::RemindLongRunHours);
    return settings;
}

ReportSettings LoadReportSettings(const TIniFile& ini, TDateTime today)
{
    ReportSettings settings;
    // A missing or unreadable date becomes `today`.
    settings.startDate = ReadSetting(ini, SettingKeys::ReportStartDate).value_or(today);
    settings.endDate = ReadSetting(ini, SettingKeys::ReportEndDate).value_or(today);
    settings.onlyTimeSpendActivities = ReadSetting(ini, SettingKeys::OnlyTimeSpendActivities);
    settings.includeNotesToo = ReadSetting(ini, SettingKeys::IncludeNotesToo);
    settings.roundTimeTo = ReadSetting(ini, SettingKeys::RoundTimeTo);
    return settings;
}

void SaveWindowSettings(TIniFile& ini, const WindowSettings& settings)
{
    WriteSetting(ini, SettingKeys::FormWidth, settings.width);
    WriteSetting(ini, SettingKeys::FormHeight, settings.height);
    // Without a full place nothing is written for it, so whatever the file held for FormLeft and
    // FormTop stays.
    if (settings.left && settings.top) {
        WriteSetting(ini, SettingKeys::FormLeft, *settings.left);
        WriteSetting(ini, SettingKeys::FormTop, *settings.top);
    }
}

void SaveReportSettings(TIniFile& ini, const ReportSettings& settings)
{
    // Every report write must sit between HoldWrites and CommitWrites for the five keys to reach
    // the file as one.
    ini.HoldWrites();
    WriteSetting(ini, SettingKeys::ReportStartDate, settings.startDate);
    WriteSetting(ini, SettingKeys::ReportEndDate, settings.endDate);
    WriteSetting(ini, SettingKeys::OnlyTimeSpendActivities, settings.onlyTimeSpendActivities);
    WriteSetting(ini, SettingKeys::IncludeNotesToo, settings.includeNotesToo);
    WriteSetting(ini, SettingKeys::RoundTimeTo, settings.roundTimeTo);
    ini.CommitWrites();
}
