/*
 * Draws the catalogue's button pictures with QPainter onto transparent 32-pixel pixmaps and wraps
 * each in an icon. Drawn owns the canvas and painter and hands the painter to a drawing function.
 * The add and delete pictures share DrawCross and differ only in colour and a 45-degree turn.
 */
#include "forms/widgets/ActivityPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

constexpr int PictureSize = 32;

// The painter is ended before the pixmap is wrapped, so the icon holds the finished drawing.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(PictureSize, PictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

// A thick cross of two bars through the centre, turned by the given angle.
void DrawCross(QPainter& painter, const QColor& fill, qreal angle)
{
    // Turning about the centre keeps the cross centred; at 45 degrees a bar corner lies about 12.6
    // pixels out, still inside the square.
    painter.translate(PictureSize / 2.0, PictureSize / 2.0);
    painter.rotate(angle);
    QPainterPath bars;
    bars.addRoundedRect(-12, -4, 24, 8, 2, 2);
    bars.addRoundedRect(-4, -12, 8, 24, 2, 2);
    bars.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(fill.darker(150), 1.5));
    painter.setBrush(fill);
    // Winding fill and simplified merge the two bars into one outline, so the pen draws no line
    // across their overlap.
    painter.drawPath(bars.simplified());
}

} // namespace

QIcon SaveDescriptionsPicture()
{
    return Drawn([](QPainter& painter) {
        const QColor body(40, 80, 160);
        painter.setPen(QPen(body.darker(160), 1.5));
        painter.setBrush(body);
        QPainterPath disk;
        disk.moveTo(4, 4);
        disk.lineTo(24, 4);
        disk.lineTo(28, 8);
        disk.lineTo(28, 28);
        disk.lineTo(4, 28);
        disk.closeSubpath();
        painter.drawPath(disk);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 230, 230));
        painter.drawRect(9, 5, 14, 9); // shutter
        painter.setBrush(body.darker(130));
        painter.drawRect(18, 6, 3, 6);
        painter.setBrush(Qt::white);
        painter.drawRect(8, 18, 16, 9); // label
    });
}

QIcon AddActivityPicture()
{
    return Drawn([](QPainter& painter) { DrawCross(painter, QColor(40, 160, 60), 0); });
}

QIcon DeleteActivityPicture()
{
    return Drawn([](QPainter& painter) { DrawCross(painter, QColor(200, 40, 40), 45); });
}
