#pragma once
// Every key of the settings file TY.ini, with its section, type and default, and the typed reads and writes of
// them. Nothing else names a section or a key: the windows, the report and the command line go through here.
#include <cstdint>
#include <optional>

#include "platform/IniFile.h"
#include "platform/Rounding.h"
#include "platform/TDateTime.h"
#include "platform/Weekdays.h"

template <typename Value> struct SettingKey
{
    const char* section;
    const char* name;
    Value byDefault;
};

namespace SettingKeys {

// The main window's outer size and place, written when it closes. A size below the default is raised to it; a
// file without a place leaves the window centred.
inline constexpr SettingKey<int32_t> FormWidth{"FormSettings", "FormWidth", 570};
inline constexpr SettingKey<int32_t> FormHeight{"FormSettings", "FormHeight", 570};
inline constexpr SettingKey<std::optional<int32_t>> FormLeft{"FormSettings", "FormLeft", std::nullopt};
inline constexpr SettingKey<std::optional<int32_t>> FormTop{"FormSettings", "FormTop", std::nullopt};

// The program settings of the Report/settings page, written by its "Save changes".
inline constexpr SettingKey<int32_t> UpdateTimeSpend{"Settings", "UpdateTimeSpend", 10};  // seconds
inline constexpr SettingKey<int32_t> SaveDataInterval{"Settings", "SaveDataInterval", 2}; // minutes
inline constexpr SettingKey<int32_t> AutoDeleteDays{"Settings", "AutoDeleteDays", 0};     // 0 or less: never
inline constexpr SettingKey<bool> ArchiveDeletedActivities{"Settings", "ArchiveDeletedActivities", true};
inline constexpr SettingKey<bool> ConfirmDeleteActivity{"Settings", "ConfirmDeleteActivity", true};
inline constexpr SettingKey<int32_t> AskAfterMinutesAway{"Settings", "AskAfterMinutesAway", 15}; // 0: never ask
inline constexpr SettingKey<bool> CloseToTray{"Settings", "CloseToTray", false};
// The reminders: minutes at the desk with nothing timed, and hours of one activity timed without a break; 0: never.
inline constexpr SettingKey<int32_t> RemindNothingTimedMinutes{"Settings", "RemindNothingTimedMinutes", 15};
inline constexpr SettingKey<int32_t> RemindLongRunHours{"Settings", "RemindLongRunHours", 4};

// The report's settings as last used, written each time a report is made. The dates default to today.
inline constexpr SettingKey<std::optional<TDateTime>> ReportStartDate{"Report", "ReportStartDate", std::nullopt};
inline constexpr SettingKey<std::optional<TDateTime>> ReportEndDate{"Report", "ReportEndDate", std::nullopt};
inline constexpr SettingKey<bool> OnlyTimeSpendActivities{"Report", "OnlyTimeSpendActivities", true};
inline constexpr SettingKey<bool> IncludeNotesToo{"Report", "IncludeNotesToo", true};
inline constexpr SettingKey<Rounding> RoundTimeTo{"Report", "RoundTimeTo", Rounding::Nothing};
// The first day of the report's weeks (its quick ranges and its chart's weeks), written when the user picks one.
inline constexpr SettingKey<WeekStart> FirstDayOfWeek{"Report", "FirstDayOfWeek", WeekStart::Locale};

} // namespace SettingKeys

// A missing key or a value that does not read as the key's type gives the key's default, without a message.
// Integers are written in decimal, booleans as 1 and 0, dates in the user's short date format, a rounding option
// as its number. A write goes to the file at once unless the file holds its writes.
int32_t ReadSetting(const TIniFile& ini, const SettingKey<int32_t>& key);
bool ReadSetting(const TIniFile& ini, const SettingKey<bool>& key);
std::optional<int32_t> ReadSetting(const TIniFile& ini, const SettingKey<std::optional<int32_t>>& key);
std::optional<TDateTime> ReadSetting(const TIniFile& ini, const SettingKey<std::optional<TDateTime>>& key);
Rounding ReadSetting(const TIniFile& ini, const SettingKey<Rounding>& key);   // kept within the options
WeekStart ReadSetting(const TIniFile& ini, const SettingKey<WeekStart>& key); // any other number: the locale's

void WriteSetting(TIniFile& ini, const SettingKey<int32_t>& key, int32_t value);
void WriteSetting(TIniFile& ini, const SettingKey<bool>& key, bool value);
void WriteSetting(TIniFile& ini, const SettingKey<std::optional<int32_t>>& key, int32_t value);
void WriteSetting(TIniFile& ini, const SettingKey<std::optional<TDateTime>>& key, TDateTime value);
void WriteSetting(TIniFile& ini, const SettingKey<Rounding>& key, Rounding value);
void WriteSetting(TIniFile& ini, const SettingKey<WeekStart>& key, WeekStart value);

// The keys of each section together, as the program reads them at start-up and writes them.
struct WindowSettings
{
    int32_t width = SettingKeys::FormWidth.byDefault;
    int32_t height = SettingKeys::FormHeight.byDefault;
    std::optional<int32_t> left; // the place only when both are stored
    std::optional<int32_t> top;
};

struct ProgramSettings
{
    int32_t updateTimeSpend = SettingKeys::UpdateTimeSpend.byDefault;
    int32_t saveDataInterval = SettingKeys::SaveDataInterval.byDefault;
    int32_t autoDeleteDays = SettingKeys::AutoDeleteDays.byDefault;
    bool archiveDeletedActivities = SettingKeys::ArchiveDeletedActivities.byDefault;
    bool confirmDeleteActivity = SettingKeys::ConfirmDeleteActivity.byDefault;
    int32_t askAfterMinutesAway = SettingKeys::AskAfterMinutesAway.byDefault;
    bool closeToTray = SettingKeys::CloseToTray.byDefault;
    int32_t remindNothingTimedMinutes = SettingKeys::RemindNothingTimedMinutes.byDefault;
    int32_t remindLongRunHours = SettingKeys::RemindLongRunHours.byDefault;
};

struct ReportSettings
{
    TDateTime startDate = 0;
    TDateTime endDate = 0;
    bool onlyTimeSpendActivities = SettingKeys::OnlyTimeSpendActivities.byDefault;
    bool includeNotesToo = SettingKeys::IncludeNotesToo.byDefault;
    Rounding roundTimeTo = SettingKeys::RoundTimeTo.byDefault;
};

WindowSettings LoadWindowSettings(const TIniFile& ini);
ProgramSettings LoadProgramSettings(const TIniFile& ini);
ReportSettings LoadReportSettings(const TIniFile& ini, TDateTime today);

// Width, height, left and top, each written at once.
void SaveWindowSettings(TIniFile& ini, const WindowSettings& settings);
// All five report keys in one write, so that they reach the file together or not at all; none when the file has
// them all as they are.
void SaveReportSettings(TIniFile& ini, const ReportSettings& settings);
