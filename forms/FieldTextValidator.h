#pragma once
// Keeps a text field storable as the user types or pastes: the data files have no quoting, so "|" becomes "¦" and
// a line break a blank, exactly as the store would write them.
#include <QValidator>

class FieldTextValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // The text as the store keeps it.
    static QString Sanitized(const QString& text);
};
