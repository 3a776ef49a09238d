#include "forms/widgets/DatePickerEdit.h"

bool DatePickerEdit::focusNextPrevChild(bool next)
{
    // The date editor would step through its sections first; the widget's own rule moves the focus on.
    return QWidget::focusNextPrevChild(next);
}
