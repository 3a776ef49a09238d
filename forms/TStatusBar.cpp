/*
 * A status bar with one stored text for panel 1 and an owner-drawn panel 0: setting the text
 * repaints, and each paint calls the owner's handler before drawing the text.
 */
#include "forms/TStatusBar.h"

#include <QPainter>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(22);
}

QString TStatusBar::PanelText(int panel) const
{
    // Any other panel number reads as an empty string and cannot be set.
    return panel == 1 ? hintText_ : QString();
}

void TStatusBar::SetPanelText(int panel, const QString& text)
{
    if (panel != 1)
        return;
    hintText_ = text;
    setAccessibleDescription(text);
    update();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (drawPanel_)
        drawPanel_(painter, 0);
    // The text starts at x 26, leaving the strip on the left to panel 0.
    painter.drawText(QRect(26, 0, width() - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, hintText_);
}
