#include "report/ReportRows.h"

#include <iterator>
#include <unordered_map>

#include "report/ReportTimes.h"
#include "store/TYUtilsU.h"

namespace {

constexpr int32_t kSteps[] = {1, 10, 15, 30, 60};
constexpr int kNoRoundingIndex = 5;

// The description of each key, looked up in the catalogue once per key rather than once per record. Equal keys
// share one text, so the text's address identifies the key.
class DescriptionCache
{
public:
    const std::string& Of(const TActivityKey& key)
    {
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
    const int32_t startDay = DayNumber(options.startDate);
    const int32_t endDay = DayNumber(options.endDate);
    const int32_t step = RoundingStepMinutes(options.roundingIndex);
    DescriptionCache descriptions;
    ReportRow row;
    for (const AInfo& info : records) {
        if (info.Date < startDay || info.Date > endDay)
            continue;
        if (options.onlyWithTimeSpend && !(info.TimeSpend > 0))
            continue;
        row.date = info.Date;
        row.actNum = info.ActNum;
        row.description = descriptions.Of(info.ActNum);
        row.actual = info.TimeSpend;
        row.rounded = RoundTime(step, info.TimeSpend);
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

void ForEachReportRow(const ReportOptions& options, const std::vector<AInfo>& records,
                      const std::function<void(const ReportRow&)>& onRow)
{
    ForEachRowOf(options, records, onRow);
}

std::vector<ReportRow> CollectReportRows(const ReportOptions& options)
{
    std::vector<ReportRow> rows;
    ForEachReportRow(options, [&rows](const ReportRow& row) { rows.push_back(row); });
    return rows;
}

int32_t RoundingStepMinutes(int roundingIndex)
{
    if (roundingIndex < 0 || roundingIndex >= static_cast<int>(std::size(kSteps)))
        return 0;
    return kSteps[roundingIndex];
}

int RoundingIndexOfStep(int32_t minutes)
{
    if (minutes == 0)
        return kNoRoundingIndex;
    for (int index = 0; index < static_cast<int>(std::size(kSteps)); ++index)
        if (kSteps[index] == minutes)
            return index;
    return -1;
}
