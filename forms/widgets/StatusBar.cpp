/*
 * Lays the bar out as two panels: a fixed-width area at the left painted by the owner's handler,
 * and a plain-text hint label filling the rest. Only panel 1 carries text, and PanelRect gives
 * both the label's geometry on each resize and the clip for painting panel 0.
 */
#include "forms/widgets/StatusBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), hint_(new QLabel(this))
{
    setObjectName(QStringLiteral("StatusBar"));
    setAccessibleName(QCoreApplication::translate("StatusBar", "Status bar"));
    setFixedHeight(22);
    // The hint is a label of its own, so screen readers and desktop automation can read it.
    hint_->setObjectName(QStringLiteral("StatusBarPanel1"));
    hint_->setAccessibleName(QCoreApplication::translate("StatusBar", "Page hint"));
    hint_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hint_->setIndent(2);
    hint_->setTextFormat(Qt::PlainText);
}

QString StatusBar::PanelText(int panel) const
{
    return panel == 1 ? hint_->text() : QString();
}

void StatusBar::SetPanelText(int panel, const QString& text)
{
    if (panel != 1)
        return;
    hint_->setText(text);
    hint_->setAccessibleDescription(text);
}

QRect StatusBar::PanelRect(int panel) const
{
    if (panel == 0)
        return QRect(0, 0, OwnerDrawnWidth, height());
    // Every panel other than 0 gets the remainder: on a 300-pixel bar that is x 22, width 278, and
    // a bar narrower than 22 gives width 0.
    return QRect(OwnerDrawnWidth, 0, std::max(0, width() - OwnerDrawnWidth), height());
}

void StatusBar::resizeEvent(QResizeEvent*)
{
    hint_->setGeometry(PanelRect(1).adjusted(0, 2, 0, 0));
}

void StatusBar::paintEvent(QPaintEvent*)
{
    if (!drawPanel_)
        return;
    QPainter painter(this);
    painter.setClipRect(PanelRect(0));
    drawPanel_(painter, 0);
}
