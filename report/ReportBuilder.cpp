/*
 * Writes the text report through a ReportSink: a bold title naming the range, a line naming the
 * time format, then the rows grouped by runs of equal date, and a report total at the end. Each
 * group is headed by its date and closed by a rule and its own total. ReportWriter keeps the group
 * and report sums, so each BuildReport overload must call WriteHead, then WriteRow for every row
 * in order, then WriteEnd. The overloads differ only in where the rows come from and whether they
 * are kept.
 */
#include "report/ReportBuilder.h"

#include <string>

#include "platform/FormatSettings.h"
#include "platform/TimeText.h"

namespace {

constexpr int32_t kLabelWidth = 40;
constexpr int kTitlePoints = 10;
constexpr int kTextPoints = 8;

// The label is padded to kLabelWidth, so the two time columns start at the same place on every
// line and sit under the rule that CloseGroup draws.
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
        : sink_(sink), startDay_(DayNumber(options.startDate)), endDay_(DayNumber(options.endDate))
    {}

    void WriteHead()
    {
        // Clearing first leaves none of an earlier report's lines in the sink.
        sink_.Clear();
        sink_.SetStyle(true, kTitlePoints);
        sink_.AddLine("Report from " + DateToStr(startDay_) + " to " + DateToStr(endDay_));
        sink_.SetStyle(false, kTextPoints);
        sink_.AddLine("(actual and rounded times as " + UserFormats().LongTimeFormat + ")");
        sink_.AddLine("");
    }

    // A group ends whenever the date changes, so rows of one day that are not next to each other
    // make two groups, each with its own total.
    void WriteRow(const ReportRow& row)
    {
        // A flag rather than a zero day marks the open group, so records of day 0 and before still get theirs.
        if (!groupOpen_ || row.date != groupDay_) {
            if (groupOpen_) {
                CloseGroup();
                // A blank line separates the previous group's total from the next date heading.
                sink_.AddLine(" ");
            }
            sink_.SetStyle(true, kTextPoints);
            sink_.AddLine(DateToStr(row.date));
            sink_.SetStyle(false, kTextPoints);
            group_ = Sums{};
            groupDay_ = row.date;
            groupOpen_ = true;
        }
        group_.actual += row.actual;
        group_.rounded += row.rounded;
        report_.actual += row.actual;
        report_.rounded += row.rounded;
        sink_.AddLine(TimesLine(row.description, ReportTimeText(row.actual), ReportTimeText(row.rounded)));
        if (!row.note.empty())
            sink_.AddLine("  " + row.note);
    }

    // The last group closes even when nothing was printed, so the report always ends in two totals.
    void WriteEnd()
    {
        CloseGroup();
        sink_.AddLine(TimesLine("Report total", FormatTotalTime(report_.actual), FormatTotalTime(report_.rounded)));
    }

private:
    void CloseGroup()
    {
        sink_.AddLine(std::string(kLabelWidth, ' ') + " --------   --------");
        sink_.AddLine(TimesLine("Total", ReportTimeText(group_.actual), ReportTimeText(group_.rounded)));
    }

    ReportSink& sink_;
    const int32_t startDay_;
    const int32_t endDay_;
    bool groupOpen_ = false;
    double groupDay_ = 0;
    Sums group_;
    Sums report_;
};

} // namespace

void BuildReport(const ReportOptions& options, ReportSink& sink)
{
    ReportWriter writer(options, sink);
    writer.WriteHead();
    ForEachReportRow(options, [&writer](const ReportRow& row) { writer.WriteRow(row); });
    writer.WriteEnd();
}

void BuildReport(const ReportOptions& options, ReportSink& sink, ReportRowTable& rows)
{
    // Cleared first, so a table that is used again holds only this report's rows, in the order
    // they were written.
    rows.Clear();
    ReportWriter writer(options, sink);
    writer.WriteHead();
    ForEachReportRow(options, [&writer, &rows](const ReportRow& row) {
        writer.WriteRow(row);
        rows.Add(row);
    });
    writer.WriteEnd();
}

void BuildReport(const ReportOptions& options, const std::vector<ReportRow>& rows, ReportSink& sink)
{
    ReportWriter writer(options, sink);
    writer.WriteHead();
    for (const ReportRow& row : rows)
        writer.WriteRow(row);
    writer.WriteEnd();
}
