/*
 * Puts the report's styled lines into a QTextDocument, paints it page by page on a paged device,
 * then paints the extra pages, with a page number at the foot of each page. The document's page
 * size is set for the device before any painting, so the number of text pages, and with it the
 * total in the footer, is known from the first page on. The text area is the paint rectangle less
 * two footer lines, and the extra pages get that same area.
 */
#include "forms/ReportPages.h"
#include "forms/TextContexts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

namespace {

constexpr double kMarginMillimetres = 15;
constexpr int kFootPoints = 8;

QFont FixedPitchFont(int points)
{
    // Courier New is used where it is present; the TypeWriter hint lets Qt pick another
    // fixed-pitch font where it is not.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    return font;
}

} // namespace

QMarginsF ReportPageMargins()
{
    return QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres);
}

QPageLayout ReportPageLayout()
{
    // The user's default locale chooses the paper size.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       ReportPageMargins(), QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> ReportDocument(const ReportLines& lines)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(FixedPitchFont(8));
    // With no margin inside the document, the text starts at the painter's origin.
    document->setDocumentMargin(0);
    QTextCursor cursor(document.get());
    // One edit block around the whole build groups all the insertions into one change.
    cursor.beginEditBlock();
    // Lines of one style that follow each other go in with one insertion: a long report has tens of thousands of
    // lines but few changes of style, and each insertion has a cost of its own.
    QString run;
    for (std::size_t start = 0, end = 0; start < lines.size(); start = end) {
        run.clear();
        // A run grows while both bold and point size match its first line: lines that are normal,
        // normal, then bold make the runs [0,2) and [2,3).
        for (end = start; end < lines.size() && lines.Bold(end) == lines.Bold(start) &&
                          lines.PointSize(end) == lines.PointSize(start);
             ++end) {
            if (end > start)
                run += QChar::ParagraphSeparator; // a new block, with the run's format as its own
            const std::string_view text = lines.Text(end);
            run += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        QTextCharFormat format;
        format.setFontWeight(lines.Bold(start) ? QFont::Bold : QFont::Normal);
        // A size of zero or less falls back to 8 points, the size of the document's default font.
        format.setFontPointSize(lines.PointSize(start) > 0 ? lines.PointSize(start) : 8);
        // The first run goes into the block the document already has; each later run starts a
        // block of its own.
        if (start > 0)
            cursor.insertBlock();
        cursor.setBlockCharFormat(format); // an empty line keeps its height
        cursor.insertText(run, format);
    }
    cursor.endEditBlock();
    return document;
}

int PaintReportPages(const ReportLines& lines, QPagedPaintDevice& device, QPainter& painter,
                     const QString& newPageFailure, const ReportExtraPages* extra)
{
    const std::unique_ptr<QTextDocument> document = ReportDocument(lines);
    // The painter's origin is the corner of the area inside the margins.
    const QRectF area(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
    const QFont footFont = FixedPitchFont(kFootPoints);
    const QFontMetricsF footMetrics(footFont, &device);
    // Two lines are kept free for the foot: one as a gap below the content, and one for the page
    // number.
    const double footHeight = footMetrics.height() * 2;

    // Laying the text out on the device itself makes the font metrics and page breaks match what
    // is painted.
    document->documentLayout()->setPaintDevice(&device);
    const QSizeF page(area.width(), area.height() - footHeight);
    document->setPageSize(page);
    // There is always at least one page, so an empty report still gives a numbered page.
    const int textPages = std::max(1, document->pageCount());
    const int pages = textPages + (extra ? extra->PageCount(page) : 0);

    for (int index = 0; index < pages; ++index) {
        // The first page is the device's current one, and each later page asks for a new one; the
        // message gets the page number counted from 1.
        if (index > 0 && !device.newPage())
            throw std::runtime_error(newPageFailure.arg(index + 1).toStdString());
        if (index < textPages) {
            // Page n shows the document's strip that starts at n times the page height; moving up
            // by the strip's top and clipping to it paints only that strip.
            const QRectF view(0, index * page.height(), page.width(), page.height());
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            // The text is black whatever the application's palette is, because it goes on paper.
            context.palette.setColor(QPalette::Text, Qt::black);
            document->documentLayout()->draw(&painter, context);
            painter.restore();
        } else {
            painter.save();
            painter.setClipRect(QRectF(QPointF(0, 0), page));
            // Extra pages are numbered from 0, starting after the text pages.
            extra->PaintPage(painter, index - textPages, page);
            painter.restore();
        }

        painter.save();
        painter.setFont(footFont);
        painter.setPen(Qt::black);
        const QRectF foot(0, area.height() - footMetrics.height(), area.width(), footMetrics.height());
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                         ReportWindowText::tr("Page %1 of %2").arg(index + 1).arg(pages));
        painter.restore();
    }
    return pages;
}
