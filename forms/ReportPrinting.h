#pragma once
// Prints the report on the system's default printer, without any dialog.
#include <QString>

#include "report/ReportLines.h"

class QPrinter;
class ReportExtraPages;

struct PrintedReport
{
    QString printerName;
    int pages = 0;
};

// One print job titled `title`: the lines laid out as every report page is (margins, page numbers), page after
// page until all of them are printed. Throws std::runtime_error with the user's message when there is no printer
// or the job cannot be made.
// Pages of `extra`, if given, follow the text's.
PrintedReport PrintOnDefaultPrinter(const ReportLines& lines, const QString& title,
                                    const ReportExtraPages* extra = nullptr);

// Sets a printer up for a report: its title and the report's page margins, kept at least as wide as the
// printer's own unprintable edges.
void PrepareReportPrinter(QPrinter& printer, const QString& title);

// Paints the lines on a printer prepared as above, as one job. Returns the number of pages.
int PaintReportOnPrinter(const ReportLines& lines, QPrinter& printer, const ReportExtraPages* extra = nullptr);
