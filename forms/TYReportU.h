#pragma once
// The report window: shows the report, prints it, closes.
#include <QDialog>

class QPushButton;
class QTextEdit;

class TfrmReport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmReport(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void btnPrintClick();
    void btnCloseReportClick();

    QPushButton* btnPrint = nullptr;
    QPushButton* btnCloseReport = nullptr;
    QTextEdit* reReport = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
};
