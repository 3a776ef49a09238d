#pragma once
// Date pickers: an edit field with a drop-down calendar that shows the date in the user's short date format and
// holds a date and a time of day.
#include <QDateTime>
#include <QString>
#include <string>

#include "platform/TDateTime.h"

class QDateTimeEdit;
class QWidget;

// The short date pattern (see FormatSettings.h) as a display format of Qt's date editors.
QString QtDateFormat(const std::string& pattern, char dateSeparator);

// A date picker named `name`, showing the date in the user's short date format of the moment.
QDateTimeEdit* NewDatePicker(QWidget* parent, const QString& name);

// A stored date-time value as a calendar date and time of day and back. Times are kept to the millisecond.
QDateTime DateTimeOf(TDateTime value, Qt::TimeSpec timeSpec = Qt::UTC);
TDateTime TDateTimeOf(const QDateTime& dateTime);

// The date pickers as the store's day values.
TDateTime PickerValue(const QDateTimeEdit* picker);
void SetPickerValue(QDateTimeEdit* picker, TDateTime value);
