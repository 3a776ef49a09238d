/*
 * Shows a report's lines on a text page and, on a second page, a chart built from its rows, and
 * prints, previews or exports it. Callers hand in the lines through ShowReport, the rows through
 * KeepRows and the chart choices through KeepChartSettings. ChartData builds the chart from those
 * three only when something first asks for it, and caches it in chart_. KeepRows,
 * KeepChartSettings and TakeRows drop that cache. Printing, the preview and the PDF export add
 * chart pages only while "With charts" is checked, while PNG and SVG write the chart alone. Each
 * button click and tab change goes through RunGuarded.
 */
#include "forms/ReportWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "forms/ErrorBox.h"
#include "forms/ReportChartFiles.h"
#include "forms/ReportChartPage.h"
#include "forms/ReportPdf.h"
#include "forms/ReportPrinting.h"
#include "forms/ReportView.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DensityRescale.h"
#include "forms/widgets/ReportPictures.h"
#include "forms/widgets/WindowPlacement.h"
#include "report/ReportCsv.h"

namespace {
// Passed as the document title to the printer, the preview's printer and the PDF file.
const QString kReportTitle = QStringLiteral("Tallymar Report");
}

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(ReportWindowText::tr("Tallymar - Report"));
    // CustomizeWindowHint with only these hints asks for a title bar, system menu and close
    // button, and no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ReportWindowPicture());
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPixelSize(10);
    setFont(buttonFont);
    resize(558, 576);
    // 566 x 603 with the frame the window manager adds, in the centre of the screen.
    SetOuterSize(this, QSize(566, 603));
    CentreOnFirstShow(this);

    pgcntrlReport = new QTabWidget(this);
    pgcntrlReport->setObjectName(QStringLiteral("pgcntrlReport"));
    // Document mode draws the tab bar without the frame around the pages.
    pgcntrlReport->setDocumentMode(true);
    reReport = new ReportView(pgcntrlReport);
    reReport->setObjectName(QStringLiteral("reReport"));
    reReport->setAccessibleName(ReportWindowText::tr("Report"));
    QFont fixedPitch(QStringLiteral("Courier New"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setPixelSize(11);
    reReport->setFont(fixedPitch);
    // Both bars stay shown, so the text area keeps one width and height whether or not the report
    // overflows it.
    reReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A single line stands in the view until the first ShowReport replaces it.
    reReport->SetLines(ReportLines({{ReportWindowText::tr("Thanks for using Tallymar!").toStdString(), false, 0}}));

    btnPrint = new QPushButton(ReportPrintPicture(), ReportWindowText::tr("Print report"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setAccessibleName(ReportWindowText::tr("Print report"));
    // The buttons sit in a strip 55 pixels high, 12 pixels apart: 7+130+12 = 149, 149+130+12 =
    // 291, 291+130+12 = 433, and 433+118 = 551 leaves the same 7-pixel margin at the 558-pixel
    // width.
    btnPrint->setGeometry(7, 8, 130, 41);
    // Without auto-default, Enter in the dialog does not press whichever button has the focus, so
    // it never prints or closes by accident.
    btnPrint->setAutoDefault(false);
    btnCloseReport = new QPushButton(ReportClosePicture(), ReportWindowText::tr("Close report"), this);
    btnCloseReport->setObjectName(QStringLiteral("btnCloseReport"));
    btnCloseReport->setAccessibleName(ReportWindowText::tr("Close report"));
    btnCloseReport->setGeometry(149, 8, 130, 41);
    btnCloseReport->setAutoDefault(false);
    btnPreview = new QPushButton(ReportPrintPicture(), ReportWindowText::tr("Preview"), this);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setAccessibleName(ReportWindowText::tr("Preview"));
    btnPreview->setGeometry(291, 8, 130, 41);
    btnPreview->setAutoDefault(false);
    btnExport = new QPushButton(ReportWindowText::tr("Export\u2026"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setAccessibleName(ReportWindowText::tr("Export"));
    btnExport->setGeometry(433, 8, 118, 41);
    btnExport->setAutoDefault(false);
    pgcntrlReport->addTab(reReport, ReportWindowText::tr("Te&xt"));
    tbshtChart = new ReportChartPage(pgcntrlReport);
    pgcntrlReport->addTab(tbshtChart, ReportWindowText::tr("C&hart"));
    // Placed in the tab widget's corner, to the right of the two tabs, rather than in the button
    // strip.
    chkbxWithCharts = new QCheckBox(ReportWindowText::tr("&With charts"), pgcntrlReport);
    chkbxWithCharts->setObjectName(QStringLiteral("chkbxWithCharts"));
    chkbxWithCharts->setAccessibleName(ReportWindowText::tr("Print and export with charts"));
    chkbxWithCharts->setToolTip(
        ReportWindowText::tr("Print report, Preview and the PDF export add the charts after the text"));
    pgcntrlReport->setCornerWidget(chkbxWithCharts, Qt::TopRightCorner);
    // Switching tabs builds the chart only when the chart page becomes the current one.
    connect(pgcntrlReport, &QTabWidget::currentChanged, this, [this] { RunGuarded([this] { ShowChartPage(); }); });
    sbReport = new QStatusBar(this);
    sbReport->setObjectName(QStringLiteral("sbReport"));
    sbReport->setSizeGripEnabled(false);
    // PlaceView reads the pages' y as its top, so this line fixes that top at 55 for every later
    // layout, and only the height is redone there.
    pgcntrlReport->setGeometry(0, 55, width(), height() - 55);

    // The chain runs from the text through the buttons and, further down, back to the text, so Tab
    // cycles through the whole window.
    setTabOrder(reReport, btnPrint);
    setTabOrder(btnPrint, btnCloseReport);
    setTabOrder(btnCloseReport, btnPreview);
    setTabOrder(btnPreview, btnExport);
    // After the buttons: "With charts", the pages' tabs, and the chart page's parts when it is shown.
    pgcntrlReport->setFocusPolicy(Qt::NoFocus); // its tabs take the focus themselves
    pgcntrlReport->tabBar()->setFocusPolicy(Qt::TabFocus);
    // Two tabs always fit: the bar's scroll arrows never show, so they take no place in the Tab order.
    pgcntrlReport->setUsesScrollButtons(false);
    // The hidden arrows are still children of the tab bar, so their focus is taken away
    // explicitly.
    for (QToolButton* arrow : pgcntrlReport->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    setTabOrder(btnExport, chkbxWithCharts);
    setTabOrder(chkbxWithCharts, pgcntrlReport->tabBar());
    setTabOrder(pgcntrlReport->tabBar(), tbshtChart->scrlChart);
    setTabOrder(tbshtChart->scrlChart, tbshtChart->tblChartValues);
    // Closing the loop at reReport makes Tab from the chart's values table return to the text.
    setTabOrder(tbshtChart->tblChartValues, reReport);

    connect(btnPrint, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPrintClick(); }); });
    connect(btnCloseReport, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnCloseReportClick(); }); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPreviewClick(); }); });
    connect(btnExport, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnExportClick(); }); });
    // The usual keys of printing and saving press the buttons; Esc closes the window like any dialog.
    const auto pressedBy = [this](QPushButton* button, const QKeySequence& key) {
        auto* action = new QAction(button->accessibleName(), this);
        action->setObjectName(button->objectName() + QStringLiteral("Key"));
        action->setShortcut(key);
        connect(action, &QAction::triggered, button, &QPushButton::click);
        addAction(action);
    };
    pressedBy(btnPrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    pressedBy(btnPreview, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    pressedBy(btnExport, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    PlaceView();
}

void ReportWindow::FormCreate()
{
    // PlaceView runs after the rescale so the pages are fitted to whatever sizes the window and
    // the status bar have afterwards.
    ApplyDensityRescaleFollowingTextSize(this);
    PlaceView();
}

void ReportWindow::PlaceView()
{
    // The pages fill the window between the buttons and the status bar and grow and shrink with it.
    const int top = pgcntrlReport->y();
    // For example, at 576 pixels high with a 20-pixel bar, the bar sits at y 556 and the pages
    // span 55 to 556, which is 501 pixels.
    const int barHeight = sbReport->sizeHint().height();
    sbReport->setGeometry(0, height() - barHeight, width(), barHeight);
    // The max keeps the height at zero, never negative, when the window is shorter than the button
    // strip plus the bar.
    pgcntrlReport->setGeometry(0, top, width(), std::max(0, height() - barHeight - top));
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first so the dialog's new size is in place before the children are
    // laid out against it.
    QDialog::resizeEvent(event);
    PlaceView();
}

void ReportWindow::showEvent(QShowEvent* event)
{
    // Runs on each show, including a window shown again after being closed, so the reset below
    // happens every time.
    QDialog::showEvent(event);
    FormShow();
}

void ReportWindow::FormShow()
{
    pgcntrlReport->setCurrentWidget(reReport); // the text first, every time
    // Together with the focus, this lets the keys scroll from the first line at once.
    reReport->MoveCaretToStart();
    reReport->setFocus();
    // Drops the last print or export message from a previous showing.
    sbReport->clearMessage();
}

void ReportWindow::ShowReport(ReportLines lines)
{
    // Only the text changes here; the rows and the chart stay as they were until KeepRows replaces
    // them.
    reReport->SetLines(std::move(lines));
}

void ReportWindow::KeepRows(ReportRowTable rows)
{
    // Dropping the cache ties the next chart to these rows. ShowChartPage then rebuilds it if the
    // chart page is in view, or clears the hidden page otherwise.
    rows_ = std::move(rows);
    chart_.reset();
    ShowChartPage();
}

void ReportWindow::KeepChartSettings(const ReportOptions& options, Weekday firstDayOfWeek)
{
    chartOptions_ = options;
    firstDayOfWeek_ = firstDayOfWeek;
    // The next ChartData call rebuilds the chart with these choices.
    chart_.reset();
}

std::shared_ptr<const ReportChartData> ReportWindow::ChartData()
{
    // Built once and shared, so the chart page and every print or export of the same report use
    // one copy.
    if (!chart_)
        chart_ = std::make_shared<const ReportChartData>(MakeReportChartData(rows_, chartOptions_, firstDayOfWeek_));
    return chart_;
}

void ReportWindow::ShowChartPage()
{
    // Made when the page is first looked at, so that a report read as text costs nothing more.
    if (pgcntrlReport->currentWidget() != tbshtChart) {
        // With the cache dropped, the hidden page lets go of its old chart, so it can never show
        // one that no longer matches the rows. The next visit builds a new one.
        if (!chart_)
            tbshtChart->ShowChart(nullptr); // an earlier report's chart
        return;
    }
    const std::shared_ptr<const ReportChartData> chart = ChartData();
    // Comparing pointers skips redrawing when the tab is chosen again and the data has not
    // changed.
    if (tbshtChart->Chart() != chart)
        tbshtChart->ShowChart(chart);
}

std::unique_ptr<ReportChartPages> ReportWindow::ChartPagesIfChosen()
{
    // Unchecked gives a null pointer, which printing, the preview and the PDF take as "text only".
    if (!chkbxWithCharts->isChecked())
        return nullptr;
    // Building the pages forces ChartData, so the chart is made here even if its page was never
    // opened.
    return std::make_unique<ReportChartPages>(*ChartData());
}

void ReportWindow::btnPrintClick()
{
    // Cleared first, so that if printing throws, no earlier success message is left standing.
    sbReport->clearMessage();
    const std::unique_ptr<ReportChartPages> charts = ChartPagesIfChosen();
    const PrintedReport printed = PrintOnDefaultPrinter(reReport->Lines(), kReportTitle, charts.get());
    sbReport->showMessage(
        WithEnglishPlural(ReportWindowText::tr("Printed %n page(s) on \"%1\"", nullptr, printed.pages), printed.pages)
            .arg(printed.printerName));
}

void ReportWindow::btnPreviewClick()
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer, kReportTitle);
    const std::unique_ptr<ReportChartPages> charts = ChartPagesIfChosen();
    // The charts are built once, before the dialog opens, and live until exec returns.
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPreview"));
    preview.setWindowTitle(ReportWindowText::tr("Tallymar - Print preview"));
    // Capturing charts by reference is valid because exec blocks inside this scope. The preview
    // may emit paintRequested many times, for example when its page setup changes, and each time
    // reuses the same pages.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &charts](QPrinter* target) {
        RunGuarded([this, target, &charts] { PaintReportOnPrinter(reReport->Lines(), *target, charts.get()); });
    });
    preview.exec();
}

void ReportWindow::btnExportClick()
{
    const QString csvFilter = ReportWindowText::tr("CSV files (*.csv)");
    const QString pdfFilter = ReportWindowText::tr("PDF files (*.pdf)");
    const QString pngFilter = ReportWindowText::tr("PNG images of the chart (*.png)");
    const QString svgFilter = ReportWindowText::tr("SVG drawings of the chart (*.svg)");
    QFileDialog dialog(this, ReportWindowText::tr("Export report"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({csvFilter, pdfFilter, pngFilter, svgFilter});
    // The file name is preselected with a CSV ending to match the first filter.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("Tallymar report.csv"));
    const auto suffixOf = [&](const QString& filter) {
        return filter == pdfFilter   ? QStringLiteral("pdf")
               : filter == pngFilter ? QStringLiteral("png")
               : filter == svgFilter ? QStringLiteral("svg")
                                     : QStringLiteral("csv");
    };
    // Choosing another filter changes the ending the dialog adds to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // On Cancel, or with no file chosen, nothing is written and the status bar keeps its message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The name's own ending decides; a name without a known one follows the chosen filter.
    const auto formatOf = [](const QString& suffix) -> std::optional<ExportFormat> {
        if (suffix.compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
            return ExportFormat::Pdf;
        if (suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
            return ExportFormat::Png;
        if (suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
            return ExportFormat::Svg;
        if (suffix.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
            return ExportFormat::Csv;
        return std::nullopt;
    };
    // For example, "week.PDF" saved under the CSV filter becomes a PDF, because the comparison
    // ignores case. "week.txt" under the PNG filter has no known ending, so it is written as a PNG
    // named week.txt.
    const std::optional<ExportFormat> named = formatOf(QFileInfo(path).suffix());
    // The dereference always holds a value, because suffixOf returns only the four endings that
    // formatOf accepts.
    ExportTo(path, named ? *named : *formatOf(suffixOf(dialog.selectedNameFilter())));
}

void ReportWindow::ExportTo(const QString& path, ExportFormat format)
{
    // Cleared first, so that a throwing save leaves no earlier message in the bar.
    sbReport->clearMessage();
    const std::string file = path.toStdString();
    switch (format) {
    case ExportFormat::Csv:
        // CSV writes the kept rows, not the shown text lines, and ignores "With charts".
        SaveReportCsv(rows_.Rows(), file);
        break;
    case ExportFormat::Pdf: {
        const std::unique_ptr<ReportChartPages> charts = ChartPagesIfChosen();
        SaveReportPdf(reReport->Lines(), kReportTitle, file, charts.get());
        break;
    }
    case ExportFormat::Png:
        // PNG and SVG write the chart alone, whatever the checkbox says, building it first if it
        // was never made.
        SaveReportChart(*ChartData(), ChartFileFormat::Png, file);
        break;
    case ExportFormat::Svg:
        SaveReportChart(*ChartData(), ChartFileFormat::Svg, file);
        break;
    }
    // Shows the path with the platform's own separators.
    sbReport->showMessage(ReportWindowText::tr("Saved the report as %1").arg(QDir::toNativeSeparators(path)));
}

void ReportWindow::btnCloseReportClick()
{
    // The next show goes through FormShow again, which puts the text page and caret back at the
    // start.
    close();
}
