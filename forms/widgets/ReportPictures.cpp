#include "forms/widgets/ReportPictures.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The pictures keep to the classic 16 colours, so they look the same on every display depth.
QPixmap Canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon ReportWindowPicture()
{
    QPixmap pixmap = Canvas(32);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(5, 1, 21, 29);
    painter.setPen(Qt::darkBlue);
    for (int y = 6; y <= 24; y += 3)
        painter.drawLine(8, y, y % 2 ? 18 : 23, y);
    painter.setPen(Qt::red);
    painter.drawLine(8, 27, 23, 27);
    return QIcon(pixmap);
}

QIcon ReportPrintPicture()
{
    QPixmap pixmap = Canvas(24);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 2, 11, 9); // the sheet going in
    painter.setBrush(Qt::gray);
    painter.drawRect(2, 10, 19, 8); // the body
    painter.setBrush(Qt::white);
    painter.drawRect(6, 15, 11, 7); // the sheet coming out
    painter.setPen(Qt::darkGreen);
    painter.drawPoint(18, 12);
    return QIcon(pixmap);
}

QIcon ReportClosePicture()
{
    QPixmap pixmap = Canvas(24);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkRed, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(6, 6, 18, 18);
    painter.drawLine(18, 6, 6, 18);
    return QIcon(pixmap);
}
