#pragma once
// The list view of the day list. Besides the view's own events it reports a click anywhere in its rows area, on a
// row or on the empty space below them, once the view has handled the click: the selection has changed by then.
// The release that ends a double click is not a second click.
#include <QTreeWidget>

class DayListView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DayListView(QWidget* parent = nullptr);

    // A hint drawn in the empty list, not a row: it cannot be selected, sorted or timed. Empty: none.
    void SetPlaceholderText(const QString& text);
    QString PlaceholderText() const { return placeholder_; }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool endsDoubleClick_ = false;
    QString placeholder_;
};
