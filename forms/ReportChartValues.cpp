/*
 * A table model over a chart it does not own. The first rows are the activities, one each, and
 * after them comes one row for each pair of period and series whose time is above zero. SetChart
 * works those pairs out into parts_ inside a model reset, so views read the whole table again. The
 * data method maps a row to an activity, or to a pair by subtracting the number of activities.
 */
#include "forms/ReportChartValues.h"

#include "forms/FileText.h"
#include "forms/ReportChartDrawing.h"
#include "forms/TextContexts.h"
#include "report/ReportTimes.h"

void ReportChartValues::SetChart(const ReportChartData* chart)
{
    beginResetModel();
    chart_ = chart;
    parts_.clear();
    // Period is the outer loop, so the rows run period by period, with the series in order within
    // each period.
    if (chart_)
        for (std::size_t period = 0; period < chart_->periods.size(); ++period)
            for (std::size_t series = 0; series < chart_->series.size(); ++series)
                if (chart_->Time(period, series) > 0)
                    parts_.push_back({period, series});
    endResetModel();
}

int ReportChartValues::rowCount(const QModelIndex& parent) const
{
    // An empty chart shows no rows at all, even when it lists activities.
    if (parent.isValid() || !chart_ || chart_->Empty())
        return 0;
    return static_cast<int>(chart_->activities.size() + parts_.size());
}

int ReportChartValues::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReportChartValues::data(const QModelIndex& index, int role) const
{
    // Only display text and alignment are answered; every other role gets an empty variant.
    if (!chart_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() >= TimeColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    const auto row = static_cast<std::size_t>(index.row());
    const auto timeText = [](double time) { return QString::fromStdString(FormatTotalTime(time)); };
    if (row < chart_->activities.size()) {
        const ChartActivity& activity = chart_->activities[row];
        switch (index.column()) {
        case ChartColumn:
            return ReportChartText::tr("Per activity");
        case ActivityColumn:
            return TextOfBytes(activity.description);
        case PeriodColumn:
            return ReportChartDrawing::RangeText(*chart_);
        case TimeColumn:
            return timeText(activity.actual);
        case RoundedColumn:
            // The cell stays blank unless the report rounds.
            return chart_->showsRounded ? timeText(activity.rounded) : QString();
        }
        return {};
    }
    // With 3 activities, row 5 is parts_[2].
    const PartOfBar& part = parts_[row - chart_->activities.size()];
    static const char* const kCharts[] = {"Per day", "Per week", "Per month"};
    switch (index.column()) {
    case ChartColumn:
        // The array is indexed by the period length's enum value, so its order must follow the
        // enum's.
        return QString::fromUtf8(kCharts[static_cast<int>(chart_->periodLength)]);
    case ActivityColumn:
        return TextOfBytes(chart_->series[part.series]);
    case PeriodColumn:
        return ReportChartDrawing::PeriodText(*chart_, part.period);
    case TimeColumn:
        return timeText(chart_->Time(part.period, part.series));
    }
    // Part rows have no rounded time, so that column stays blank.
    return QString();
}

QVariant ReportChartValues::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const kHeaders[] = {
        QT_TRANSLATE_NOOP("ReportChart", "Chart"), QT_TRANSLATE_NOOP("ReportChart", "Activity"),
        QT_TRANSLATE_NOOP("ReportChart", "Period"), QT_TRANSLATE_NOOP("ReportChart", "Time"),
        QT_TRANSLATE_NOOP("ReportChart", "Rounded")};
    // A section outside the columns gets an empty text.
    return section >= 0 && section < ColumnCount ? ReportChartText::tr(kHeaders[section]) : QString();
}
