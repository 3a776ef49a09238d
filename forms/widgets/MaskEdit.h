#pragma once
// An edit field with an input mask, written as "mask;save literals;blank", e.g. "!90:00:00;1;_".
//
// Mask characters: 0 a required digit, 9 an optional digit, : the user's time separator, / the user's date
// separator, \ takes the next character literally, ! puts empty optional positions into the text as leading blanks;
// any other character stands for itself. Unfilled positions show the blank character.
//
// The text holds the literals, with a blank for each empty position. A field the user changed and left with a
// required position empty does not give up the focus to another control of its window; Esc gives it back the text
// it had when it got the focus.
#include <QLineEdit>
#include <vector>

class MaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr);

    void SetEditMask(const QString& mask);

    // The text with literals, blanks for empty positions.
    QString MaskedText() const;
    void SetMaskedText(const QString& text);
    bool IsComplete() const { return hasAcceptableInput(); }

    // When the user changed the field and left a required position empty: beeps, keeps the focus here, tells
    // InputRefused "Invalid input value.  Use escape key to abandon changes" and returns false.
    bool ValidateEdit();

signals:
    // The message for the user, told before ValidateEdit returns.
    void InputRefused(const QString& message);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool IsInputPosition(int position) const;
    void BlankPositionUnderCursor();

    QChar blank_ = QLatin1Char('_');
    std::vector<bool> inputPositions_;
    QString textAtFocus_;
};
