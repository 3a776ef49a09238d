#include "forms/EditTimeU.h"

TfrmEditTime::TfrmEditTime(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTime"));
    setWindowTitle(QStringLiteral("Edit time spend"));
}

void TfrmEditTime::FormCreate() {}
void TfrmEditTime::FormShow() {}
void TfrmEditTime::btnSaveClick() {}
void TfrmEditTime::FormClose() {}

void TfrmEditTime::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void TfrmEditTime::done(int result)
{
    QDialog::done(result);
}
