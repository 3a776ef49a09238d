#include "report/ReportBuilder.h"

#include <iterator>
#include <string>

#include "platform/FormatSettings.h"
#include "platform/TimeText.h"
#include "store/TYUtilsU.h"

namespace {

constexpr int32_t kLabelWidth = 40;
constexpr int kTitlePoints = 10;
constexpr int kTextPoints = 8;

std::string TimesLine(const std::string& label, const std::string& actual, const std::string& rounded)
{
    return PadRight(label, kLabelWidth) + " " + actual + "   " + rounded;
}

// The running sums of one group and of the whole report, as fractions of a day.
struct Sums
{
    double actual = 0;
    double rounded = 0;
};

class ReportWriter
{
public:
    ReportWriter(const ReportOptions& options, ReportSink& sink)
        : options_(options), sink_(sink), startDay_(DayNumber(options.startDate)), endDay_(DayNumber(options.endDate)),
          step_(RoundingStepMinutes(options.roundingIndex))
    {}

    void Write()
    {
        sink_.Clear();
        sink_.SetStyle(true, kTitlePoints);
        sink_.AddLine("Report from " + DateToStr(startDay_) + " to " + DateToStr(endDay_));
        sink_.SetStyle(false, kTextPoints);
        sink_.AddLine("(actual and rounded times as " + UserFormats().LongTimeFormat + ")");
        sink_.AddLine("");

        const std::size_t count = InfoList.size();
        for (std::size_t i = 0; i < count; ++i)
            WriteRecord(InfoList[i]);

        // The last group closes even when nothing was printed, so the report always ends in two totals.
        CloseGroup();
        sink_.AddLine(TimesLine("Report total", FormatTotalTime(report_.actual), FormatTotalTime(report_.rounded)));
    }

private:
    void WriteRecord(const AInfo& info)
    {
        const double rounded = RoundTime(step_, info.TimeSpend);
        if (info.Date < startDay_ || info.Date > endDay_)
            return;
        if (options_.onlyWithTimeSpend && !(info.TimeSpend > 0))
            return;
        const std::string description = GetActDescription(info.ActNum);
        // A flag rather than a zero day marks the open group, so records of day 0 and before still get theirs.
        if (!groupOpen_ || info.Date != groupDay_) {
            if (groupOpen_) {
                CloseGroup();
                sink_.AddLine(" ");
            }
            sink_.SetStyle(true, kTextPoints);
            sink_.AddLine(DateToStr(info.Date));
            sink_.SetStyle(false, kTextPoints);
            group_ = Sums{};
            groupDay_ = info.Date;
            groupOpen_ = true;
        }
        group_.actual += info.TimeSpend;
        group_.rounded += rounded;
        report_.actual += info.TimeSpend;
        report_.rounded += rounded;
        sink_.AddLine(TimesLine(description, ReportTimeText(info.TimeSpend), ReportTimeText(rounded)));
        if (!info.Note.empty() && options_.includeNotes)
            sink_.AddLine("  " + info.Note);
    }

    void CloseGroup()
    {
        sink_.AddLine(std::string(kLabelWidth, ' ') + " --------   --------");
        sink_.AddLine(TimesLine("Total", ReportTimeText(group_.actual), ReportTimeText(group_.rounded)));
    }

    const ReportOptions& options_;
    ReportSink& sink_;
    const int32_t startDay_;
    const int32_t endDay_;
    const int32_t step_;
    bool groupOpen_ = false;
    double groupDay_ = 0;
    Sums group_;
    Sums report_;
};

} // namespace

int32_t RoundingStepMinutes(int roundingIndex)
{
    static constexpr int32_t kSteps[] = {1, 10, 15, 30, 60};
    if (roundingIndex < 0 || roundingIndex >= static_cast<int>(std::size(kSteps)))
        return 0;
    return kSteps[roundingIndex];
}

void BuildReport(const ReportOptions& options, ReportSink& sink)
{
    ReportWriter(options, sink).Write();
}
