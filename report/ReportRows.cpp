/*
 * Turns InfoList records into report rows. ReportRecordFilter decides by day range and time spent
 * which records print, and rounds their time; DescriptionCache fetches each key's catalogue text
 * once. ForEachRowOf fills a single ReportRow per printed record and hands it to the callback, so
 * CollectReportRows copies each one to keep it.
 */
#include "report/ReportRows.h"

#include <unordered_map>

#include "report/ReportTimes.h"
#include "store/StoreState.h"

namespace {

// The description of each key, looked up in the catalogue once per key rather than once per record. Equal keys
// share one text, so the text's address identifies the key.
class DescriptionCache
{
public:
    const std::string& Of(const TActivityKey& key)
    {
        // The map is node based, so the returned reference stays valid as later keys are added.
        auto found = descriptions_.find(&key.str());
        if (found == descriptions_.end())
            found = descriptions_.emplace(&key.str(), GetActDescription(key)).first;
        return found->second;
    }

private:
    std::unordered_map<const std::string*, std::string> descriptions_;
};

template <typename Records>
void ForEachRowOf(const ReportOptions& options, const Records& records,
                  const std::function<void(const ReportRow&)>& onRow)
{
    const ReportRecordFilter filter(options);
    DescriptionCache descriptions;
    ReportRow row;
    for (const AInfo& info : records) {
        // Records outside the days or, when asked, without time spent are skipped before any
        // description is looked up, so the cache holds only keys that print.
        if (!filter.Prints(info.Date, info.TimeSpend))
            continue;
        row.date = info.Date;
        row.actNum = info.ActNum;
        row.description = descriptions.Of(info.ActNum);
        row.actual = info.TimeSpend;
        row.rounded = filter.Rounded(info.TimeSpend);
        if (options.includeNotes)
            row.note = info.Note;
        else
            row.note.clear();
        onRow(row);
    }
}

} // namespace

void ForEachReportRow(const ReportOptions& options, const std::function<void(const ReportRow&)>& onRow)
{
    ForEachRowOf(options, InfoList, onRow);
}

ReportRecordFilter::ReportRecordFilter(const ReportOptions& options)
    : startDay_(DayNumber(options.startDate)), endDay_(DayNumber(options.endDate)),
      step_(RoundingStepMinutes(options.rounding)), onlyWithTimeSpend_(options.onlyWithTimeSpend)
{}

// A step of 0 returns the time unchanged; otherwise the time goes to the nearest whole step,
// halves to even: with 15 minutes, 20 minutes gives 15 and 40 minutes gives 45.
double ReportRecordFilter::Rounded(double timeSpend) const
{
    return RoundTime(step_, timeSpend);
}

std::vector<ReportRow> CollectReportRows(const ReportOptions& options)
{
    std::vector<ReportRow> rows;
    ForEachReportRow(options, [&rows](const ReportRow& row) { rows.push_back(row); });
    return rows;
}

int32_t RoundingStepMinutes(Rounding rounding)
{
    switch (rounding) {
    case Rounding::OneMinute:
        return 1;
    case Rounding::TenMinutes:
        return 10;
    case Rounding::Quarters:
        return 15;
    case Rounding::HalfHours:
        return 30;
    case Rounding::Hours:
        return 60;
    case Rounding::NoneChosen:
    case Rounding::Nothing:
        break;
    }
    return 0;
}

std::optional<Rounding> RoundingOfStep(int32_t minutes)
{
    // Nothing comes first, so a step of 0 maps to it and never to NoneChosen; a step such as 20
    // matches none and gives nullopt.
    for (Rounding rounding : {Rounding::Nothing, Rounding::OneMinute, Rounding::TenMinutes, Rounding::Quarters,
                              Rounding::HalfHours, Rounding::Hours})
        if (RoundingStepMinutes(rounding) == minutes)
            return rounding;
    return std::nullopt;
}
