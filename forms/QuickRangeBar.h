#pragma once
// The report's quick ranges: one button per range (Today, Last week, This month ...) that sets both dates of the
// report at once, and the choice of the day the weeks begin on, which the weekly ranges and the chart's weeks use.
#include <QWidget>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Weekdays.h"
#include "report/QuickRanges.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;

class QuickRangeBar : public QWidget
{
    Q_OBJECT
public:
    QuickRangeBar(QDateTimeEdit* start, QDateTimeEdit* end, QWidget* parent = nullptr);
    // The bar on a page, found by its object name "pnlQuickRanges".
    static QuickRangeBar* Of(const QWidget* page);

    // Shows the stored choice of the first day of the week.
    void LoadWeekStart(const TIniFile& settings);
    // The first day of the report's weeks: the user's choice, or the locale's.
    Weekday FirstDayOfWeek() const;
    // Sets both dates to the range as seen from the clock's today.
    void Pick(QuickRange range);

    std::vector<QPushButton*> buttons; // in the order of kQuickRanges
    QLabel* lblWeekStart = nullptr;
    QComboBox* cmbWeekStart = nullptr;

private:
    // Writes the choice at once, so that it holds from the next range on, also in a report made from the
    // command line.
    void SaveWeekStart();

    QDateTimeEdit* start_;
    QDateTimeEdit* end_;
};
