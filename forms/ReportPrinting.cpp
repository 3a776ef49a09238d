#include "forms/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// A copy of the text laid out for the printer: fonts in points, pages as large as the printable area.
std::unique_ptr<QTextDocument> LayOutForPrinter(const QTextDocument& document, QPrinter& printer)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    QFont font = copy->defaultFont();
    if (font.pixelSize() > 0) // a pixel size would be taken in printer dots
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    copy->setDefaultFont(font);
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    copy->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    return copy;
}

} // namespace

void PrintOnDefaultPrinter(const QTextDocument& document, const QString& title)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        Fail(QStringLiteral("No printer is installed"));

    QPrinter printer(info, QPrinter::HighResolution);
    const QString name = info.printerName();
    printer.setDocName(title);
    printer.setFullPage(false);
    // Margins below the printer's own are raised to them, which leaves exactly the printable area.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (!printer.isValid())
        Fail(QStringLiteral("The printer \"%1\" is not available").arg(name));

    const std::unique_ptr<QTextDocument> copy = LayOutForPrinter(document, printer);
    const QSizeF page = copy->pageSize();

    QPainter painter;
    if (!painter.begin(&printer))
        Fail(QStringLiteral("The print job on \"%1\" could not be started").arg(name));
    const int pages = copy->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer.newPage()) {
            printer.abort(); // no half a report in the tray
            Fail(QStringLiteral("The print job on \"%1\" stopped at page %2").arg(name).arg(index + 1));
        }
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        Fail(QStringLiteral("The print job on \"%1\" failed").arg(name));
}
