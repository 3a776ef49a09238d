#include "forms/TYReportU.h"

TfrmReport::TfrmReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Tallymar - Report"));
}

void TfrmReport::FormCreate() {}
void TfrmReport::FormShow() {}
void TfrmReport::btnPrintClick() {}
void TfrmReport::btnCloseReportClick() {}

void TfrmReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
