#pragma once
// The report window: shows the report, prints it, closes.
#include <QDialog>
#include <vector>

#include "forms/TReportView.h"
#include "report/ReportLines.h"

class QPushButton;

class TfrmReport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmReport(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void btnPrintClick();
    void btnCloseReportClick();

    // Replaces the text of the view by these lines, each in its own style and size.
    void ShowReport(ReportLines lines);
    void ShowReport(const std::vector<StyledLine>& lines) { ShowReport(ReportLines(lines)); }

    QPushButton* btnPrint = nullptr;
    QPushButton* btnCloseReport = nullptr;
    TReportView* reReport = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    void PlaceView();
};
