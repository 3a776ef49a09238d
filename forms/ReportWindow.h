#pragma once
// The report window: shows the report as text and as a chart, prints it, previews it, exports it as CSV, PDF, PNG
// or SVG, closes.
#include <QDialog>
#include <memory>
#include <vector>

#include "forms/ReportView.h"
#include "platform/Weekdays.h"
#include "report/ReportChartData.h"
#include "report/ReportLines.h"
#include "report/ReportRowTable.h"

class QCheckBox;
class QPushButton;
class QStatusBar;
class QTabWidget;
class ReportChartPage;

class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void btnPrintClick();
    void btnCloseReportClick();
    void btnPreviewClick();
    void btnExportClick();

    // Replaces the text of the view by these lines, each in its own style and size.
    void ShowReport(ReportLines lines);
    void ShowReport(const std::vector<StyledLine>& lines) { ShowReport(ReportLines(lines)); }

    QPushButton* btnPrint = nullptr;
    QPushButton* btnCloseReport = nullptr;
    ReportView* reReport = nullptr;
    // The rows the shown report was made of, for the CSV export.
    void KeepRows(ReportRowTable rows);
    // The shown report's lines and rows, handed over for the next report to be built into: a report made again
    // reuses the memory of the one before instead of asking for it anew. The window shows nothing until the next
    // ShowReport.
    ReportLines TakeReportLines() { return reReport->TakeLines(); }
    ReportRowTable TakeRows()
    {
        chart_.reset();
        return std::move(rows_);
    }
    // The choices the shown report was made with, for its chart.
    void KeepChartSettings(const ReportOptions& options, Weekday firstDayOfWeek);
    // The chart of the shown report's rows, made when first asked for.
    std::shared_ptr<const ReportChartData> ChartData();

    enum class ExportFormat
    {
        Csv,
        Pdf, // with the chart's pages after the text when "With charts" is checked
        Png, // the chart
        Svg
    };
    // Writes the shown report to a file and says so in the status bar; a failure throws with the user's message
    // and leaves an earlier file of that name as it was.
    void ExportTo(const QString& path, ExportFormat format);

    QPushButton* btnPreview = nullptr;
    QPushButton* btnExport = nullptr;
    QStatusBar* sbReport = nullptr;
    // The text, the default page, and the chart.
    QTabWidget* pgcntrlReport = nullptr;
    ReportChartPage* tbshtChart = nullptr;
    // Printing, the preview and the PDF file add the chart's pages after the text.
    QCheckBox* chkbxWithCharts = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    void PlaceView();

    void ShowChartPage();
    // The chart's pages when they are asked for, else nothing.
    std::unique_ptr<class ReportChartPages> ChartPagesIfChosen();

    // The rows the report's lines were made of; the CSV export writes them.
    ReportRowTable rows_;
    ReportOptions chartOptions_;
    Weekday firstDayOfWeek_ = Weekday::Monday;
    std::shared_ptr<const ReportChartData> chart_;
};
