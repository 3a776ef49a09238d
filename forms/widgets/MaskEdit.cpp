#include "forms/widgets/MaskEdit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/FormatSettings.h"

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {}

void MaskEdit::SetEditMask(const QString& mask)
{
    const QStringList parts = mask.split(QLatin1Char(';'));
    const QString body = parts.value(0);
    if (parts.size() > 2 && !parts[2].isEmpty())
        blank_ = parts[2].front();

    // The field's own mask language names the required digit 9 and the optional one 0; literals are escaped.
    QString inputMask;
    inputPositions_.clear();
    const FormatSettings& formats = UserFormats();
    auto literal = [&](QChar c) {
        inputMask += QLatin1Char('\\');
        inputMask += c;
        inputPositions_.push_back(false);
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            inputMask += c == QLatin1Char('0') ? QLatin1Char('9') : QLatin1Char('0');
            inputPositions_.push_back(true);
        } else if (c == QLatin1Char(':')) {
            literal(QLatin1Char(formats.TimeSeparator));
        } else if (c == QLatin1Char('/')) {
            literal(QLatin1Char(formats.DateSeparator));
        } else if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            literal(body[++i]);
        } else {
            literal(c);
        }
    }
    setInputMask(inputMask + QLatin1Char(';') + blank_);
}

bool MaskEdit::IsInputPosition(int position) const
{
    return position >= 0 && position < static_cast<int>(inputPositions_.size()) && inputPositions_[position];
}

QString MaskEdit::MaskedText() const
{
    QString text = displayText();
    for (int i = 0; i < text.size(); ++i)
        if (IsInputPosition(i) && text[i] == blank_)
            text[i] = QLatin1Char(' ');
    return text;
}

void MaskEdit::SetMaskedText(const QString& text)
{
    QString shown = text;
    for (int i = 0; i < shown.size(); ++i)
        if (IsInputPosition(i) && shown[i] == QLatin1Char(' '))
            shown[i] = blank_;
    setText(shown);
}

bool MaskEdit::ValidateEdit()
{
    if (!isModified() || IsComplete())
        return true;
    QApplication::beep();
    setFocus(Qt::OtherFocusReason);
    emit InputRefused(
        QCoreApplication::translate("MaskEdit", "Invalid input value.  Use escape key to abandon changes"));
    return false;
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window (or from the error box) is not a new visit: Esc still restores the text
    // of the visit's start.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        textAtFocus_ = MaskedText();
    QLineEdit::focusInEvent(event);
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isModified()) {
        SetMaskedText(textAtFocus_);
        event->accept();
        return;
    }
    // A blank typed over a selection goes where any typed character would: into the selection's first position,
    // the rest of the selection emptied.
    const int typedAt = hasSelectedText() ? selectionStart() : cursorPosition();
    if (event->text() == QLatin1String(" ") && IsInputPosition(typedAt)) {
        if (hasSelectedText())
            del();
        setCursorPosition(typedAt);
        BlankPositionUnderCursor();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdit::BlankPositionUnderCursor()
{
    // A blank typed into a digit position leaves it empty, as optional leading positions are meant to be.
    const int position = cursorPosition();
    setSelection(position, 1);
    del();
    int next = position + 1;
    while (next < static_cast<int>(inputPositions_.size()) && !IsInputPosition(next))
        ++next;
    setCursorPosition(next);
}

bool MaskEdit::focusNextPrevChild(bool next)
{
    if (!ValidateEdit())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}
