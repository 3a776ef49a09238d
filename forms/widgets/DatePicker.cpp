/*
 * Converts the store's date-time values to Qt date-times and back, and builds date pickers
 * formatted by the user's short date pattern. QtDateFormat rewrites that pattern in Qt's format
 * language. DateTimeOf and TDateTimeOf map a whole day count from DayZero plus a day fraction to a
 * date and time of day. The picker accessors route through them with the picker's time spec.
 */
#include "forms/widgets/DatePicker.h"

#include <QDateTimeEdit>
#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/widgets/DatePickerEdit.h"
#include "platform/AsciiText.h"
#include "platform/FormatSettings.h"

namespace {
// Day value 0; 1.5 is noon on the next day.
const QDate DayZero(1899, 12, 30);

// Literal text goes in quotes when Qt could take it for a field; a quote inside is doubled.
void AppendLiteral(QString& format, QString literal)
{
    if (literal.isEmpty())
        return;
    // Only letters and quote marks need quoting: "de" becomes 'de', while ". " passes as it is.
    const bool needsQuotes =
        std::any_of(literal.begin(), literal.end(), [](QChar c) { return c.isLetter() || c == QLatin1Char('\''); });
    if (needsQuotes)
        format += QLatin1Char('\'') + literal.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    else
        format += literal;
}
} // namespace

QString QtDateFormat(const std::string& pattern, char dateSeparator)
{
    QString format;
    QString literal;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lower = LowerAscii(c);
        if (IsQuoteMark(c)) {
            const QuotedLiteral quoted = ScanQuotedLiteral(pattern, i);
            literal += QString::fromUtf8(quoted.text.data(), static_cast<qsizetype>(quoted.text.size()));
            i = quoted.next;
            continue;
        }
        // A run of d, m or y in either case becomes one Qt field: one or two y give yy, more give
        // yyyy; day and month runs stop at four letters, so "ddddd" gives dddd.
        if (lower == 'd' || lower == 'm' || lower == 'y') {
            AppendLiteral(format, std::exchange(literal, QString()));
            std::size_t run = 1;
            while (i + run < pattern.size() && LowerAscii(pattern[i + run]) == lower)
                ++run;
            i += run;
            if (lower == 'y')
                format += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            else
                format += QString(static_cast<qsizetype>(std::min<std::size_t>(run, 4)),
                                  QLatin1Char(lower == 'd' ? 'd' : 'M'));
            continue;
        }
        // E.g. "d/M/yyyy" with separator '.' gives d.M.yyyy.
        literal += QLatin1Char(c == '/' ? dateSeparator : c);
        ++i;
    }
    AppendLiteral(format, literal);
    return format;
}

QDateTimeEdit* NewDatePicker(QWidget* parent, const QString& name)
{
    auto* picker = new DatePickerEdit(parent);
    picker->setObjectName(name);
    // Kept free of time zones: a stored day is a calendar day, never shifted by daylight saving.
    picker->setTimeSpec(Qt::UTC);
    picker->setCalendarPopup(true);
    const FormatSettings& formats = UserFormats();
    picker->setDisplayFormat(QtDateFormat(formats.ShortDateFormat, formats.DateSeparator));
    return picker;
}

QDateTime DateTimeOf(TDateTime value, Qt::TimeSpec timeSpec)
{
    // Before day 0 the whole part counts back while the fraction is still the time of day.
    double day = std::trunc(value);
    // E.g. -1.25 gives day -1 and a fraction of 0.25, 6:00 on 1899-12-29. Rounding can reach a
    // whole day, as 0.9999999996 does, which carries one day away from zero.
    int64_t milliseconds = std::llround(std::fabs(value - day) * MsPerDay);
    if (milliseconds >= MsPerDay) {
        milliseconds -= MsPerDay;
        day += value < 0 ? -1 : 1;
    }
    return QDateTime(DayZero.addDays(static_cast<qint64>(day)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)), timeSpec);
}

TDateTime TDateTimeOf(const QDateTime& dateTime)
{
    const double day = static_cast<double>(DayZero.daysTo(dateTime.date()));
    const double time = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / MsPerDay;
    // Mirrors DateTimeOf: 1899-12-29 at 6:00 gives -1.25 again.
    return day < 0 ? day - time : day + time;
}

TDateTime PickerValue(const QDateTimeEdit* picker)
{
    return TDateTimeOf(picker->dateTime());
}

void SetPickerValue(QDateTimeEdit* picker, TDateTime value)
{
    picker->setDateTime(DateTimeOf(value, picker->timeSpec()));
}
