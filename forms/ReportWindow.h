#pragma once
// The report window: shows the report, prints it, previews it, exports it as CSV or PDF, closes.
#include <QDialog>
#include <vector>

#include "forms/ReportView.h"
#include "report/ReportLines.h"
#include "report/ReportRowTable.h"

class QPushButton;
class QStatusBar;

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
    ReportRowTable TakeRows() { return std::move(rows_); }

    enum class ExportFormat
    {
        Csv,
        Pdf
    };
    // Writes the shown report to a file and says so in the status bar; a failure throws with the user's message
    // and leaves an earlier file of that name as it was.
    void ExportTo(const QString& path, ExportFormat format);

    QPushButton* btnPreview = nullptr;
    QPushButton* btnExport = nullptr;
    QStatusBar* sbReport = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    void PlaceView();

    // The rows the report's lines were made of; the CSV export writes them.
    ReportRowTable rows_;
};
