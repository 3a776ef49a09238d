/*
 * Opens the default editor for a cell and announces it; for a line edit, it also adds the
 * sanitizing validator and pushes each user edit into the model.
 */
#include "forms/FieldTextDelegate.h"

#include <QLineEdit>

#include "forms/FieldTextValidator.h"

QWidget* FieldTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // createEditor is const, so the signals are emitted through a cast; textEdited below fires
    // only on the user's changes, not on setText.
    emit const_cast<FieldTextDelegate*>(this)->EditorOpened();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setValidator(new FieldTextValidator(line));
        auto* self = const_cast<FieldTextDelegate*>(this);
        connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
    }
    return editor;
}
