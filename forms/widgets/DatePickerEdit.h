#pragma once
// The edit field of a date picker. Tab and Shift+Tab leave it, as they leave any other field: the arrow keys move
// between the day, month and year, so a keyboard user passes a date picker in one step.
#include <QDateTimeEdit>

class DatePickerEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    bool focusNextPrevChild(bool next) override;
};
