#pragma once
// The list view of the day list. Besides the view's own events it reports a click anywhere in its rows area, on a
// row or on the empty space below them, once the view has handled the click: the selection has changed by then.
// The release that ends a double click is not a second click.
//
// A click that follows a change of the selection only ends the gesture that made it: the change has already
// started the row, so the click toggles nothing.
#include <QTreeView>

class DayListView : public QTreeView
{
    Q_OBJECT
public:
    explicit DayListView(QWidget* parent = nullptr);

    // Also gives the view the day list's selection model.
    void setModel(QAbstractItemModel* model) override;

    // A hint drawn in the empty list, not a row: it cannot be selected, sorted or timed. Empty: none.
    void SetPlaceholderText(const QString& text);
    QString PlaceholderText() const { return placeholder_; }

    // Whether the next click only ends a selection gesture. A selection made as a whole gesture of its own (a key,
    // the list filled anew) ends it at once.
    bool ClickEndsSelection() const { return clickEndsSelection_; }
    void EndSelectionGesture() { clickEndsSelection_ = false; }

signals:
    // `toggles` is false for the click that ends a selection gesture.
    void Click(bool toggles);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool endsDoubleClick_ = false;
    bool clickEndsSelection_ = false;
    QString placeholder_;
};
