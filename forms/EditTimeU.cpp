/*
 * A time dialog that works directly on the main window's selected day-list row. While it is shown
 * the busy timer is stopped and the row's time is taken out of TotalTimeToday. Save writes the
 * entered text into the row. On close the row's current time is added back and the timer is
 * restarted. The subtraction on show and the addition on close must stay paired, or the day's
 * total drifts.
 */
#include "forms/EditTimeU.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "forms/DayListRow.h"
#include "forms/DensityRescale.h"
#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/TMaskEdit.h"
#include "forms/TTimer.h"
#include "forms/TYu.h"
#include "platform/FormatSettings.h"
#include "platform/TimeText.h"

namespace {

QTreeWidgetItem* SelectedDayListRow()
{
    // Gives null when the main window does not exist, so every caller must handle a missing row.
    return frmTalmo ? frmTalmo->SelectedRow() : nullptr;
}

TDateTime TimeOfRow(const QTreeWidgetItem* row)
{
    // The row's time is read back by parsing its shown text.
    return StrToTime(row->text(TimeColumn).toStdString());
}

// The row's time in the field's shape: hours right-aligned in two places, minutes and seconds. A row written in
// hours, minutes and seconds goes in as it is; any other long time format is rewritten from its value.
QString FieldTextOfRow(const QTreeWidgetItem* row)
{
    const QString text = row->text(TimeColumn);
    // The user's separator is escaped, so a character that is special in patterns is matched
    // literally.
    const QString separator = QRegularExpression::escape(QString(QLatin1Char(UserFormats().TimeSeparator)));
    const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,2})%1(\\d\\d)%1(\\d\\d)\\s*$").arg(separator));
    const QRegularExpressionMatch match = shape.match(text);
    const QChar sep = QLatin1Char(UserFormats().TimeSeparator);
    // Example with ':' as separator: "1:05:09" matches and becomes " 1:05:09". A row in another
    // format is decoded from its value instead.
    if (match.hasMatch())
        return match.captured(1).rightJustified(2, QLatin1Char(' ')) + sep + match.captured(2) + sep +
               match.captured(3);
    const TimeParts parts = DecodeTime(TimeOfRow(row));
    auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    return QString::number(parts.hour).rightJustified(2, QLatin1Char(' ')) + sep + twoDigits(parts.minute) + sep +
           twoDigits(parts.second);
}

} // namespace

TfrmEditTime::TfrmEditTime(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTime"));
    // This dialog's texts are fixed strings and go through no translation.
    setWindowTitle(QStringLiteral("Edit time spend"));
    resize(340, 162);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 8, 7, 8);

    btnSave = new QPushButton(QStringLiteral("Save time"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAccessibleName(btnSave->text());
    btnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnSave->setDefault(true);
    // A click on Save leaves the focus in the field, so that Save first checks the field as leaving it would.
    btnSave->setFocusPolicy(Qt::TabFocus);

    lblSelectedAct = new QLabel(QStringLiteral("lblSelectedAct"), this);
    lblSelectedAct->setObjectName(QStringLiteral("lblSelectedAct"));
    lblSelectedAct->setAlignment(Qt::AlignCenter);
    lblSelectedAct->setFixedWidth(326);

    edtTimeSpend = new TMaskEdit(this);
    edtTimeSpend->setObjectName(QStringLiteral("edtTimeSpend"));
    edtTimeSpend->SetEditMask(QStringLiteral("!90:00:00;1;_"));
    edtTimeSpend->SetMaskedText(QStringLiteral("  :  :  "));
    edtTimeSpend->setFixedWidth(edtTimeSpend->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);

    // The label is plain text, so no mnemonic marker has to be stripped from the accessible name.
    Label1 = new QLabel(QStringLiteral("(enter a value upto 23:59:59)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(edtTimeSpend);
    edtTimeSpend->setAccessibleName(Label1->text());

    layout->addWidget(lblSelectedAct, 0, Qt::AlignHCenter);
    layout->addWidget(edtTimeSpend, 0, Qt::AlignHCenter);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(btnSave, 0, Qt::AlignHCenter);
    setTabOrder(btnSave, edtTimeSpend);

    connect(btnSave, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSaveClick(); }); });
}

void TfrmEditTime::FormCreate()
{
    ApplyDensityRescaleFollowingTextSize(this);
}

void TfrmEditTime::FormShow()
{
    // The busy timer stops while the dialog is open, so the selected row is not changed during the
    // edit.
    if (frmTalmo)
        frmTalmo->tmrBusy->SetEnabled(false);
    QTreeWidgetItem* row = SelectedDayListRow();
    // Without a selected row the label and field keep their previous contents, and the total is
    // left as it is.
    if (!row)
        return;
    lblSelectedAct->setText(row->text(CaptionColumn));
    edtTimeSpend->SetMaskedText(FieldTextOfRow(row));
    // The row's old time leaves the total now. FormClose adds the row's time back, which by then
    // is the saved one if Save was pressed.
    TotalTimeToday -= TimeOfRow(row);
}

void TfrmEditTime::btnSaveClick()
{
    if (!edtTimeSpend->ValidateEdit())
        return;
    const QString entered = edtTimeSpend->MaskedText();
    TDateTime value = 0;
    if (!TryStrToTime(entered.toStdString(), value)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Illegal time entered, retry!"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // The entered text goes into the row as typed, in the field's shape.
    if (QTreeWidgetItem* row = SelectedDayListRow())
        row->setText(TimeColumn, entered);
    accept();
}

void TfrmEditTime::FormClose()
{
    // The busy timer comes back however the total fares, or the activity would never be timed again.
    const auto restartTimer = qScopeGuard([] {
        if (frmTalmo)
            frmTalmo->tmrBusy->SetEnabled(true);
    });
    // Whatever the row holds now is added back. This is the old time when the dialog was
    // cancelled, so the total comes back unchanged.
    if (QTreeWidgetItem* row = SelectedDayListRow())
        TotalTimeToday += TimeOfRow(row);
}

void TfrmEditTime::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows caused by the window system, such as restoring from minimized, are skipped, so the
    // total is not reduced twice.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TfrmEditTime::done(int result)
{
    // Only a visible dialog runs FormClose, so a second done on an already closed dialog does not
    // add the row's time again.
    if (isVisible())
        RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}
