#pragma once
// The in-place editor of a text cell that can reach a data file: it keeps the text storable as it is typed or pasted
// (FieldTextValidator) and writes every change into the cell at once, so the cell always holds what the user sees,
// also when an action reads the grid while the editor is still open.
#include <QStyledItemDelegate>

class FieldTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    // An editor was opened on a cell: what is typed from here on is one edit.
    void EditorOpened();
};
