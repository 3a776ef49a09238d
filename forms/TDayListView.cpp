/*
 * A tree widget for the day list that emits Click on each left-button release except the release
 * that ends a double-click, and passes its selections through its own selection model.
 * mouseDoubleClickEvent sets the flag that the next release reads and clears.
 */
#include "forms/TDayListView.h"

#include <QMouseEvent>

#include "forms/DayListSelectionModel.h"

TDayListView::TDayListView(QWidget* parent) : QTreeWidget(parent)
{
    // The selection model is built over the widget's own model and owned by the view.
    setSelectionModel(new TDayListSelectionModel(model(), this));
}

void TDayListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the empty area removes the selection only here, on release.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Press, release (Click), press (double-click sets the flag), release (flag cleared, no
    // Click): one double-click gives one Click, not two.
    if (endsDoubleClick_) {
        endsDoubleClick_ = false;
        return;
    }
    emit Click();
}

void TDayListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        endsDoubleClick_ = true;
    QTreeWidget::mouseDoubleClickEvent(event);
}
