#pragma once
// The report laid out on paper or in a PDF: the styled lines in a fixed-pitch font inside margins of 15 mm, with
// "Page n of N" at the foot of every page. Printing, the print preview and the PDF file all go through here, so
// they look alike.
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <memory>

#include "report/ReportLines.h"

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// The margins around the text of every page, in millimetres.
QMarginsF ReportPageMargins();

// A portrait page of the size the user's locale expects (Letter in the US, A4 elsewhere) with the report's margins.
QPageLayout ReportPageLayout();

// The lines as a formatted text, each in its own style and size.
std::unique_ptr<QTextDocument> ReportDocument(const ReportLines& lines);

// Pages painted after the text, numbered on from it: the charts.
class ReportExtraPages
{
public:
    virtual ~ReportExtraPages() = default;
    // area: the part of a page inside the margins and above the page number, in the device's pixels.
    virtual int PageCount(const QSizeF& area) const = 0;
    virtual void PaintPage(QPainter& painter, int index, const QSizeF& area) const = 0;
};

// Paints the lines on a device whose page layout is already set, beginning on its current page and starting a
// new page as needed; the painter is active on the device. Returns the number of pages. Throws
// std::runtime_error with `newPageFailure` when the device refuses a new page.
// The extra pages, if any, follow the text's.
int PaintReportPages(const ReportLines& lines, QPagedPaintDevice& device, QPainter& painter,
                     const QString& newPageFailure, const ReportExtraPages* extra = nullptr);
