#include "forms/DayListView.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/DayListSelectionModel.h"

DayListView::DayListView(QWidget* parent) : QTreeWidget(parent)
{
    setSelectionModel(new DayListSelectionModel(model(), this));
}

void DayListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the empty area removes the selection only here, on release.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (endsDoubleClick_) {
        endsDoubleClick_ = false;
        return;
    }
    emit Click();
}

void DayListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        endsDoubleClick_ = true;
    QTreeWidget::mouseDoubleClickEvent(event);
}

void DayListView::SetPlaceholderText(const QString& text)
{
    placeholder_ = text;
    viewport()->update();
}

void DayListView::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (placeholder_.isEmpty() || topLevelItemCount() > 0)
        return;
    QPainter painter(viewport());
    QColor colour = palette().color(QPalette::Text);
    colour.setAlpha(128);
    painter.setPen(colour);
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     placeholder_);
}
