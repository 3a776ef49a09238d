/*
 * A tree view that reports each finished left click with a flag that tells whether the click
 * should toggle, and draws a hint text when the list is empty. selectionChanged marks the next
 * release as one that only ends a gesture. mouseDoubleClickEvent marks the release that follows a
 * double click, so that release is swallowed.
 */
#include "forms/DayListView.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "forms/DayListSelectionModel.h"

DayListView::DayListView(QWidget* parent) : QTreeView(parent) {}

void DayListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // The selection model is parented to the view and is replaced on every new model.
    setSelectionModel(new DayListSelectionModel(model, this));
}

void DayListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // This is set even during a press, so the release that finishes the same gesture reports
    // Click(false).
    clickEndsSelection_ = true;
}

void DayListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the empty area removes the selection only here, on release.
    QTreeView::mouseReleaseEvent(event);
    // Only the left button produces a Click. Other buttons get just the base handling.
    if (event->button() != Qt::LeftButton)
        return;
    if (endsDoubleClick_) {
        endsDoubleClick_ = false;
        return;
    }
    // The flag is read and cleared in one step. Example: a press that selects a new row gives
    // Click(false); a second click on the same row gives Click(true).
    emit Click(!std::exchange(clickEndsSelection_, false));
}

void DayListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The flag is set before the base handler runs, so the coming release already sees it.
    if (event->button() == Qt::LeftButton)
        endsDoubleClick_ = true;
    QTreeView::mouseDoubleClickEvent(event);
}

void DayListView::SetPlaceholderText(const QString& text)
{
    placeholder_ = text;
    viewport()->update();
}

void DayListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    // The hint is drawn only when there is no model or the model has no rows, and only when a hint
    // text is set.
    if (placeholder_.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    QPainter painter(viewport());
    QColor colour = palette().color(QPalette::Text);
    // Half alpha dims the text colour, so the hint does not look like a row.
    colour.setAlpha(128);
    painter.setPen(colour);
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     placeholder_);
}
