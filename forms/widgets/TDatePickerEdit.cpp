#include "forms/widgets/TDatePickerEdit.h"

bool TDatePickerEdit::focusNextPrevChild(bool next)
{
    // The date editor would step through its sections first; the widget's own rule moves the focus on.
    return QWidget::focusNextPrevChild(next);
}
