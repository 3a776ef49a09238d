// Printing the report on a real printer: the cups-pdf printer that scripts/start-printer makes the default, whose
// jobs arrive as PDF files that tell their title, their pages and their text.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "forms/Forms.h"
#include "forms/ReportWindow.h"
#include "platform/FormatSettings.h"
#include "platform/TDateTime.h"
#include "report/ReportBuilder.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"

namespace {

QString PdfFolder()
{
    return qEnvironmentVariable("TALLYMAR_PDF_FOLDER", QStringLiteral("/var/spool/cups-pdf/tallymar"));
}

QStringList PdfFiles()
{
    return QDir(PdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Runs a poppler tool on a file; empty when it fails, as it does on a file still being written.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A printed page: its rows of text from top to bottom, each the boxes of its words from left to right, in points.
using PrintedRow = QList<QRectF>;
using PrintedPage = QList<PrintedRow>;

// Reads the word boxes of pdftotext -bbox. Words whose middles lie within a few points of each other form a row.
QList<PrintedPage> ReadPages(const QString& boxes)
{
    static const QRegularExpression element(QStringLiteral(
        "<page\\b|<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\""));
    QList<QList<QRectF>> wordsOfPages;
    for (auto match = element.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (next.captured(1).isEmpty())
            wordsOfPages.append(QList<QRectF>());
        else if (!wordsOfPages.isEmpty())
            wordsOfPages.last().append(QRectF(QPointF(next.captured(1).toDouble(), next.captured(2).toDouble()),
                                              QPointF(next.captured(3).toDouble(), next.captured(4).toDouble())));
    }
    QList<PrintedPage> pages;
    for (QList<QRectF> words : wordsOfPages) {
        std::sort(words.begin(), words.end(),
                  [](const QRectF& a, const QRectF& b) { return a.center().y() < b.center().y(); });
        PrintedPage page;
        for (const QRectF& word : words) {
            if (page.isEmpty() || word.center().y() - page.last().first().center().y() > 3)
                page.append(PrintedRow());
            page.last().append(word);
        }
        for (PrintedRow& row : page)
            std::sort(row.begin(), row.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        pages.append(page);
    }
    return pages;
}

struct PrintedJob
{
    QString file;
    QString title;
    QList<PrintedPage> pages;
};

} // namespace

class TestReportPrint : public GuiTest
{
    Q_OBJECT

    void InitTest() override { CreateForms(); }

private slots:
    void initTestCase()
    {
        const bool ci = qEnvironmentVariable("CI") == QStringLiteral("true");
        if (QPrinterInfo::defaultPrinter().isNull() || !QDir(PdfFolder()).exists()) {
            if (ci)
                QFAIL("No default PDF printer: scripts/start-printer sets it up");
            QSKIP("No default PDF printer (scripts/start-printer sets it up)");
        }
    }

    void aLongReportGoesOnOverAsManyPagesAsItNeeds()
    {
        std::vector<StyledLine> lines = {{"A long report", true, 10}};
        for (int i = 1; i <= 300; ++i)
            lines.push_back({"Line " + std::to_string(i) + " of the long report", i % 10 == 0, 8});
        const PrintedJob job = Print(lines);
        QVERIFY(!job.file.isEmpty());
        QVERIFY(IsReportTitle(job.title));
        QVERIFY2(job.pages.size() > 2, qPrintable(QString::number(job.pages.size())));
        // Every line printed once: no line lost or repeated at a page break, every page but the last full, and
        // each page ends in its number.
        int printed = 0;
        for (const PrintedPage& page : job.pages)
            printed += page.size() - 1;
        QCOMPARE(printed, 301);
        const int full = job.pages[1].size() - 1;
        for (int i = 1; i + 1 < job.pages.size(); ++i)
            QCOMPARE(job.pages[i].size() - 1, full);
        QCOMPARE(job.pages.size(), 1 + (301 - (job.pages[0].size() - 1) + full - 1) / full);
        // The printer's fonts carry no text to read back, so the page number is told by its place: four words
        // ("Page n of N") at the foot, apart from the text above.
        for (const PrintedPage& page : job.pages) {
            QCOMPARE(page.last().size(), 4);
            QVERIFY(page.last().first().top() > page[page.size() - 2].first().bottom());
        }
    }

    void aShortReportIsOnePageInsideMarginsOf15Millimetres()
    {
        const std::vector<StyledLine> lines = {
            {"Report from 05-03-2001 to 06-03-2001", true, 10},
            {"(actual and rounded times as hh:mm:ss)", false, 8},
            {"", false, 8},
            {"05-03-2001", true, 8},
            {"Write minutes                            00:50:00   00:45:00", false, 8},
            {"Report total                             4:22:50   4:15:00", false, 8},
        };
        const PrintedJob job = Print(lines);
        QVERIFY(!job.file.isEmpty());
        QVERIFY2(IsReportTitle(job.title), qPrintable(job.title));
        QCOMPARE(job.pages.size(), 1);
        const PrintedPage& page = job.pages[0];
        QCOMPARE(page.size(), 6); // the five lines with text and the page number
        QCOMPARE(page.last().size(), 4);

        // The text starts 15 mm (42.5 points) from the sheet's corner, or at the printer's own edge when that
        // is wider; nothing comes nearer the other edges either.
        QPrinter printer(QPrinterInfo::defaultPrinter());
        const QMarginsF printable = printer.pageLayout().minimumMargins();
        const QSizeF sheet = printer.pageLayout().fullRect(QPageLayout::Point).size();
        const double margin = 15 * 72 / 25.4;
        double left = 1e9, top = 1e9, right = 0, bottom = 0;
        for (const PrintedRow& row : page)
            for (const QRectF& word : row) {
                left = std::min(left, word.left());
                top = std::min(top, word.top());
                right = std::max(right, word.right());
                bottom = std::max(bottom, word.bottom());
            }
        const double marginLeft = std::max(margin, printable.left());
        QVERIFY2(std::abs(left - marginLeft) < 1, qPrintable(QString::number(left)));
        // Word boxes reach a little beyond the line, by the font's own ascent and descent.
        QVERIFY2(top >= std::max(margin, printable.top()) - 3 && top < std::max(margin, printable.top()) + 5,
                 qPrintable(QString::number(top)));
        QVERIFY2(right <= sheet.width() - margin, qPrintable(QString::number(right)));
        QVERIFY2(bottom <= sheet.height() - margin + 3, qPrintable(QString::number(bottom)));

        // The times stand in columns 42 and 53 of the fixed-pitch text.
        const PrintedRow& activity = page[3];
        QCOMPARE(activity.size(), 4);
        const double advance = activity[2].width() / 8;
        QVERIFY(std::abs(activity[2].left() - (marginLeft + 41 * advance)) < 0.5);
        QVERIFY(std::abs(activity[3].left() - (marginLeft + 52 * advance)) < 0.5);
    }

    // "With charts" prints the chart's pages after the text, numbered on from it: one page of activities and one
    // of days for the worked example.
    void withChartsTheChartPagesFollowTheText()
    {
        ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}};
        const double march5 = EncodeDate(2001, 3, 5);
        InfoList.Add({march5, "K1", 50.0 / 1440, "first draft"});
        InfoList.Add({march5, "K2", 80.0 / 1440, ""});
        InfoList.Add({march5 + 1, "K1", 127.0 / 1440, ""});
        ReportOptions options;
        options.startDate = march5;
        options.endDate = march5 + 1;
        options.rounding = Rounding::Quarters;
        ReportLines lines;
        ReportRowTable rows;
        {
            const LongTimeFormatOverride reportTimes("hh:mm:ss");
            BuildReport(options, lines, rows);
        }
        reportWindow->KeepChartSettings(options, Weekday::Monday);
        reportWindow->KeepRows(std::move(rows));
        reportWindow->chkbxWithCharts->setChecked(true);
        const PrintedJob job = Print(lines.Lines());
        QVERIFY(!job.file.isEmpty());
        QCOMPARE(job.pages.size(), 3);
        for (const PrintedPage& page : job.pages)
            QCOMPARE(page.last().size(), 4); // "Page n of 3"
    }

private:
    // cups-pdf takes the title from the job as its PostScript writes it, in parentheses.
    static bool IsReportTitle(const QString& title)
    {
        return title == QStringLiteral("Tallymar Report") || title == QStringLiteral("(Tallymar Report)");
    }

    // Prints the lines with "Print report" in the report window and waits for the job's PDF.
    PrintedJob Print(const std::vector<StyledLine>& lines)
    {
        const QStringList before = PdfFiles();
        reportWindow->ShowReport(lines);
        ModalHelper helper([](QWidget* modal) {
            ClickButton(modal, QStringLiteral("Print report"));
            ClickButton(modal, QStringLiteral("Close report"));
        });
        reportWindow->exec();
        if (!helper.Ran())
            return {};

        PrintedJob job;
        const auto arrived = [&] {
            if (!job.file.isEmpty())
                return true;
            for (const QString& name : PdfFiles()) {
                if (before.contains(name))
                    continue;
                const QString path = QDir(PdfFolder()).filePath(name);
                const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
                if (info.isEmpty())
                    return false;
                static const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"),
                                                      QRegularExpression::MultilineOption);
                job.file = path;
                job.title = title.match(info).captured(1).trimmed();
                job.pages = ReadPages(
                    Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
                return true;
            }
            return false;
        };
        [&] { QTRY_VERIFY_WITH_TIMEOUT(arrived(), 60000); }();
        QFile::remove(job.file); // read once; the next run starts from an empty tray
        return job;
    }
};

QTEST_MAIN(TestReportPrint)
#include "tst_reportprint.moc"
