/*
 * Prepares a printer for the report and paints the report lines on it as one job, reporting every
 * failure as std::runtime_error with a translated message. PrintOnDefaultPrinter finds the default
 * printer, prepares it, checks that it is valid and then paints. PaintReportOnPrinter aborts the
 * job when painting throws, so the exception leaves no partial job behind, and then rethrows it.
 */
#include "forms/ReportPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "forms/ReportPages.h"
#include "forms/TextContexts.h"

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

void PrepareReportPrinter(QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    printer.setFullPage(false);
    // The page size stays the printer's; margins below the printer's own are raised to them.
    printer.setPageMargins(ReportPageMargins(), QPageLayout::Millimeter);
}

int PaintReportOnPrinter(const ReportLines& lines, QPrinter& printer, const ReportExtraPages* extra)
{
    const QString name = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer))
        Fail(ReportWindowText::tr("The print job on \"%1\" could not be started").arg(name));
    int pages = 0;
    try {
        pages = PaintReportPages(
            lines, printer, painter,
            ReportWindowText::tr("The print job on \"%1\" stopped at page %2").arg(name, QStringLiteral("%1")), extra);
    } catch (...) {
        printer.abort(); // no half a report in the tray
        throw;
    }
    // Both a failed end() and a printer left in its Error state count as a failed job.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        Fail(ReportWindowText::tr("The print job on \"%1\" failed").arg(name));
    return pages;
}

PrintedReport PrintOnDefaultPrinter(const ReportLines& lines, const QString& title, const ReportExtraPages* extra)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        Fail(ReportWindowText::tr("No printer is installed"));

    QPrinter printer(info, QPrinter::HighResolution);
    const QString name = info.printerName();
    PrepareReportPrinter(printer, title);
    if (!printer.isValid())
        Fail(ReportWindowText::tr("The printer \"%1\" is not available").arg(name));
    return PrintedReport{name, PaintReportOnPrinter(lines, printer, extra)};
}
