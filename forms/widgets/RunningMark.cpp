#include "forms/widgets/RunningMark.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

QIcon RunningMarkIcon()
{
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // A shaft and a head, drawn without anti-aliasing so the edges stay crisp at 16 pixels.
        painter.drawRect(2, 6, 6, 4);
        painter.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 8), QPoint(8, 14)}));
        return QIcon(pixmap);
    }();
    return icon;
}
