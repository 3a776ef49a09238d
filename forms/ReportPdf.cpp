/*
 * Paints the report lines through a PDF writer into a byte array in memory, using the same page
 * layout and page painting as printing. Saving builds the whole PDF first and only then replaces
 * the file, so a failed build never touches it.
 */
#include "forms/ReportPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#include "forms/ReportPages.h"
#include "forms/TextContexts.h"
#include "platform/DataFile.h"

QByteArray ReportPdf(const ReportLines& lines, const QString& title, const ReportExtraPages* extra)
{
    QByteArray bytes;
    {
        // The scope ends the writer and its buffer before `bytes` is returned, so neither still
        // refers to it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallymar"));
        writer.setResolution(600);
        writer.setPageLayout(ReportPageLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("The PDF document could not be started");
        PaintReportPages(lines, writer, painter, ReportWindowText::tr("The PDF document stopped at page %1"), extra);
        painter.end();
    }
    return bytes;
}

void SaveReportPdf(const ReportLines& lines, const QString& title, const std::string& path,
                   const ReportExtraPages* extra)
{
    const QByteArray bytes = ReportPdf(lines, title, extra);
    WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
