/*
 * Shifts anchored children by the change in the panel's size on each resize: widths grow by the
 * width change, tops move by the height change. Destroyed children are skipped through their
 * guarded pointers.
 */
#include "forms/widgets/AnchorPanel.h"

#include <QResizeEvent>

AnchorPanel::AnchorPanel(QWidget* parent) : QFrame(parent)
{
    setProperty("fixedPixelLayout", true);
}

void AnchorPanel::Anchor(QWidget* child, bool stretchWidth, bool holdAtBottom)
{
    // The first anchor sets the base size; resizes before it move nothing.
    if (!lastSize_.isValid())
        lastSize_ = size();
    anchored_.push_back({child, stretchWidth, holdAtBottom});
}

void AnchorPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!lastSize_.isValid())
        return;
    // Moved by the change of size rather than placed anew, so a rescale of the children stays in force.
    const int dx = event->size().width() - lastSize_.width();
    const int dy = event->size().height() - lastSize_.height();
    lastSize_ = event->size();
    // E.g. growing from 400×300 to 450×320 widens a stretched child from 100 to 150 and moves a
    // held child's top from 250 to 270.
    for (const Anchored& anchored : anchored_) {
        if (!anchored.child)
            continue;
        QRect r = anchored.child->geometry();
        if (anchored.stretchWidth)
            r.setWidth(r.width() + dx);
        if (anchored.holdAtBottom)
            r.moveTop(r.top() + dy);
        anchored.child->setGeometry(r);
    }
}
