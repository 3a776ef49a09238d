/*
 * A modal dialog that shows an activity's caption and a masked time field. Execute fills the
 * field, runs the dialog and returns the time only when Save accepted it. Save checks the field's
 * mask and then parses the text as a time. On failure it keeps the dialog open with an error.
 */
#include "forms/EditTimeDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "forms/ErrorBox.h"
#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DensityRescale.h"
#include "forms/widgets/MaskEdit.h"
#include "platform/AsciiText.h"
#include "platform/FormatSettings.h"
#include "platform/TimeText.h"

namespace {

// The time in the field's shape: hours right-aligned in two places, minutes and seconds, with the user's time
// separator.
QString FieldText(TDateTime time)
{
    // The separator comes from the user's format settings, so the field matches the times shown
    // elsewhere.
    const QChar separator = QLatin1Char(UserFormats().TimeSeparator);
    // The sign is dropped and the value is rounded to whole milliseconds, then cut to whole
    // seconds. Example: 0.0625 day is 5,400,000 ms, which is 5400 s and shows as " 1:30:00" with a
    // colon separator.
    const qint64 seconds = std::llround(std::fabs(time) * static_cast<double>(MsPerDay)) / 1000;
    auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    // Hours are not reduced modulo 24. Only the minutes and seconds wrap at 60.
    return QString::number(seconds / 3600).rightJustified(2, QLatin1Char(' ')) + separator +
           twoDigits(seconds / 60 % 60) + separator + twoDigits(seconds % 60);
}

} // namespace

EditTimeDialog::EditTimeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTime"));
    setWindowTitle(EditTimeDialogText::tr("Edit time spent"));
    resize(340, 162);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // The font is set in pixels, so the fixed sizes below fit it whatever the screen density.
    font.setPixelSize(10);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 8, 7, 8);

    btnSave = new QPushButton(EditTimeDialogText::tr("Save time"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAccessibleName(btnSave->text());
    btnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnSave->setDefault(true);
    // A click on Save leaves the focus in the field, so that Save first checks the field as leaving it would.
    btnSave->setFocusPolicy(Qt::TabFocus);

    lblSelectedAct = new QLabel(QStringLiteral("lblSelectedAct"), this);
    lblSelectedAct->setObjectName(QStringLiteral("lblSelectedAct"));
    lblSelectedAct->setAlignment(Qt::AlignCenter);
    // The caption label has a fixed width, so long captions do not widen the dialog.
    lblSelectedAct->setFixedWidth(326);

    edtTimeSpend = new MaskEdit(this);
    edtTimeSpend->setObjectName(QStringLiteral("edtTimeSpend"));
    edtTimeSpend->SetEditMask(QStringLiteral("!90:00:00;1;_"));
    edtTimeSpend->SetMaskedText(QStringLiteral("  :  :  "));
    // The width fits eight digits plus a margin.
    edtTimeSpend->setFixedWidth(edtTimeSpend->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    connect(edtTimeSpend, &MaskEdit::InputRefused, this,
            [](const QString& message) { ShowErrorBox(BytesOfText(message)); });

    Label1 = new QLabel(EditTimeDialogText::tr("(&enter a value up to 23:59:59)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(edtTimeSpend);
    // The accessible name drops the '&' mnemonic marker, so screen readers do not speak it.
    edtTimeSpend->setAccessibleName(QString(Label1->text()).remove(QLatin1Char('&')));

    layout->addWidget(lblSelectedAct, 0, Qt::AlignHCenter);
    layout->addWidget(edtTimeSpend, 0, Qt::AlignHCenter);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(btnSave, 0, Qt::AlignHCenter);
    // Tab from Save leads back to the field.
    setTabOrder(btnSave, edtTimeSpend);

    connect(btnSave, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSaveClick(); }); });
}

void EditTimeDialog::FormCreate()
{
    ApplyDensityRescaleFollowingTextSize(this);
}

std::optional<TDateTime> EditTimeDialog::Execute(const QString& caption, TDateTime time)
{
    // Clearing the result first means a dialog reused after an earlier save does not return that
    // old value when closed without saving.
    saved_.reset();
    lblSelectedAct->setText(caption);
    edtTimeSpend->SetMaskedText(FieldText(time));
    // Every opening starts in the field at its first position, so the keys type the new time and Return saves it.
    edtTimeSpend->setFocus(Qt::OtherFocusReason);
    edtTimeSpend->setCursorPosition(0);
    // exec blocks until Save accepts or the dialog is closed. saved_ then holds the result.
    exec();
    return saved_;
}

void EditTimeDialog::btnSaveClick()
{
    // A field that fails its mask check leaves the dialog open with nothing saved.
    if (!edtTimeSpend->ValidateEdit())
        return;
    TDateTime value = 0;
    if (!TryStrToTime(edtTimeSpend->MaskedText().toStdString(), value)) {
        QMessageBox box(QMessageBox::Critical, EditTimeDialogText::tr("Error"),
                        EditTimeDialogText::tr("Illegal time entered, retry!"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // The value is kept before accept, so Execute returns it once exec ends.
    saved_ = value;
    accept();
}
