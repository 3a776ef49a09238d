/*
 * Builds the bar of quick date-range buttons and the week-start choice on a report page, and sets
 * the page's start and end pickers from them. Each button works out its range from today's day
 * number and the first day of the week, which comes from the combo box: a fixed day, or the
 * locale's own. The choice is written to the settings file as soon as the user picks one, and
 * LoadWeekStart sets it back from that file. Pages find their bar by its object name through Of.
 */
#include "forms/QuickRangeBar.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "forms/ErrorBox.h"
#include "forms/QuickRangeLayout.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DatePicker.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TDateTime.h"

namespace {

QString DayName(Weekday day)
{
    // Qt numbers the days as ISO 8601 does; the names are in the language of the window's texts.
    return QLocale(ReportSettingsPageText::tr("en", "the language of the names of the days"))
        .dayName(static_cast<int>(day));
}

// The combo box's items, the choices in the order they are listed.
constexpr WeekStart kChoices[] = {WeekStart::Locale, WeekStart::Monday, WeekStart::Sunday, WeekStart::Saturday};

void SetPicker(QDateTimeEdit* picker, int32_t day)
{
    // The date is built in the picker's own time spec.
    picker->setDateTime(DateTimeOf(day, picker->timeSpec()));
}

QString CaptionOf(QuickRange range)
{
    switch (range) {
    case QuickRange::Today:
        return ReportSettingsPageText::tr("Today");
    case QuickRange::Yesterday:
        return ReportSettingsPageText::tr("Yesterday");
    case QuickRange::ThisWeek:
        return ReportSettingsPageText::tr("This week");
    case QuickRange::LastWeek:
        return ReportSettingsPageText::tr("Last week");
    case QuickRange::ThisMonth:
        return ReportSettingsPageText::tr("This month");
    case QuickRange::LastMonth:
        return ReportSettingsPageText::tr("Last month");
    case QuickRange::ThisYear:
        return ReportSettingsPageText::tr("This year");
    }
    // A range the switch does not name shows its untranslated name.
    return QString::fromUtf8(QuickRangeName(range));
}

QString ObjectNameOf(QuickRange range)
{
    // Spaces are removed so the object name is one word; for example, a name "A b" gives
    // "btnRangeAb".
    QString name = QString::fromUtf8(QuickRangeName(range));
    name.remove(QLatin1Char(' '));
    return QStringLiteral("btnRange") + name;
}

} // namespace

QuickRangeBar::QuickRangeBar(QDateTimeEdit* start, QDateTimeEdit* end, QWidget* parent)
    : QWidget(parent), start_(start), end_(end)
{
    setObjectName(QStringLiteral("pnlQuickRanges"));
    auto* layout = new QuickRangeLayout(this);
    for (const QuickRange range : kQuickRanges) {
        const QString caption = CaptionOf(range);
        auto* button = new QPushButton(caption, this);
        button->setObjectName(ObjectNameOf(range));
        button->setAccessibleName(caption);
        button->setToolTip(ReportSettingsPageText::tr("Sets the start and end date: %1").arg(caption));
        // Inside a dialog, the button then does not become the default button that Enter presses.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, range] { RunGuarded([this, range] { Pick(range); }); });
        layout->AddButton(button);
        buttons.push_back(button);
    }

    lblWeekStart = new QLabel(ReportSettingsPageText::tr("&Weeks begin on"), this);
    lblWeekStart->setObjectName(QStringLiteral("lblWeekStart"));
    cmbWeekStart = new QComboBox(this);
    cmbWeekStart->setObjectName(QStringLiteral("cmbWeekStart"));
    cmbWeekStart->setAccessibleName(ReportSettingsPageText::tr("Weeks begin on"));
    lblWeekStart->setBuddy(cmbWeekStart);
    for (const WeekStart choice : kChoices) {
        const QString text =
            choice == WeekStart::Locale
                ? ReportSettingsPageText::tr("%1 (as the locale)").arg(DayName(UserFormats().FirstDayOfWeek))
                : DayName(static_cast<Weekday>(choice));
        cmbWeekStart->addItem(text, static_cast<int>(choice));
    }
    layout->SetWeekRow(lblWeekStart, cmbWeekStart);
    // activated fires only on a user's choice, never on setCurrentIndex, so LoadWeekStart does not
    // write the setting back.
    connect(cmbWeekStart, &QComboBox::activated, this, [this] { RunGuarded([this] { SaveWeekStart(); }); });

    for (std::size_t next = 1; next < buttons.size(); ++next)
        setTabOrder(buttons[next - 1], buttons[next]);
    // buttons.back() needs kQuickRanges to hold at least one range.
    setTabOrder(buttons.back(), cmbWeekStart);
}

QuickRangeBar* QuickRangeBar::Of(const QWidget* page)
{
    // findChild searches the whole tree below the page and gives null when the page has no bar.
    return page->findChild<QuickRangeBar*>(QStringLiteral("pnlQuickRanges"));
}

void QuickRangeBar::LoadWeekStart(const TIniFile& settings)
{
    const int found = cmbWeekStart->findData(static_cast<int>(ReadSetting(settings, SettingKeys::FirstDayOfWeek)));
    // A stored value that matches no item falls back to the first item, the locale choice.
    cmbWeekStart->setCurrentIndex(found < 0 ? 0 : found);
}

Weekday QuickRangeBar::FirstDayOfWeek() const
{
    // The locale's first day is passed in at each call, for the locale choice to resolve to.
    return ::FirstDayOfWeek(WeekStartOfIndex(cmbWeekStart->currentData().toInt()), UserFormats().FirstDayOfWeek);
}

void QuickRangeBar::Pick(QuickRange range)
{
    // Today is taken at click time, and the range's first and last days go to the start and end
    // pickers.
    const DayRange days = QuickRangeOn(range, DayNumber(Clock::Now()), FirstDayOfWeek());
    SetPicker(start_, days.first);
    SetPicker(end_, days.last);
}

void QuickRangeBar::SaveWeekStart()
{
    // The settings file is opened anew at each pick, and only the week-start key is written.
    TIniFile settings(Paths::SettingsFile());
    WriteSetting(settings, SettingKeys::FirstDayOfWeek, WeekStartOfIndex(cmbWeekStart->currentData().toInt()));
}
