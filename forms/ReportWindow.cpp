#include "forms/ReportWindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextDocument>
#include <algorithm>

#include "forms/ErrorBox.h"
#include "forms/ReportPdf.h"
#include "forms/ReportPrinting.h"
#include "forms/ReportView.h"
#include "forms/widgets/DensityRescale.h"
#include "forms/widgets/ReportPictures.h"
#include "forms/widgets/WindowPlacement.h"
#include "report/ReportCsv.h"

namespace {
const QString kReportTitle = QStringLiteral("Tallymar Report");
}

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Tallymar - Report"));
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

    reReport = new ReportView(this);
    reReport->setObjectName(QStringLiteral("reReport"));
    reReport->setAccessibleName(QStringLiteral("Report"));
    QFont fixedPitch(QStringLiteral("Courier New"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setPixelSize(11);
    reReport->setFont(fixedPitch);
    reReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->SetLines(ReportLines({{"Thanks for using Tallymar!", false, 0}}));

    btnPrint = new QPushButton(ReportPrintPicture(), QStringLiteral("Print report"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setAccessibleName(QStringLiteral("Print report"));
    btnPrint->setGeometry(7, 8, 130, 41);
    btnPrint->setAutoDefault(false);
    btnCloseReport = new QPushButton(ReportClosePicture(), QStringLiteral("Close report"), this);
    btnCloseReport->setObjectName(QStringLiteral("btnCloseReport"));
    btnCloseReport->setAccessibleName(QStringLiteral("Close report"));
    btnCloseReport->setGeometry(149, 8, 130, 41);
    btnCloseReport->setAutoDefault(false);
    btnPreview = new QPushButton(ReportPrintPicture(), QStringLiteral("Preview"), this);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setAccessibleName(QStringLiteral("Preview"));
    btnPreview->setGeometry(291, 8, 130, 41);
    btnPreview->setAutoDefault(false);
    btnExport = new QPushButton(QStringLiteral("Export\u2026"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setAccessibleName(QStringLiteral("Export"));
    btnExport->setGeometry(433, 8, 118, 41);
    btnExport->setAutoDefault(false);
    sbReport = new QStatusBar(this);
    sbReport->setObjectName(QStringLiteral("sbReport"));
    sbReport->setSizeGripEnabled(false);
    reReport->setGeometry(0, 55, width(), height() - 55);

    setTabOrder(reReport, btnPrint);
    setTabOrder(btnPrint, btnCloseReport);
    setTabOrder(btnCloseReport, btnPreview);
    setTabOrder(btnPreview, btnExport);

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
    ApplyDensityRescaleFollowingTextSize(this);
    PlaceView();
}

void ReportWindow::PlaceView()
{
    // The view fills the window between the buttons and the status bar and grows and shrinks with it.
    const int top = reReport->y();
    const int barHeight = sbReport->sizeHint().height();
    sbReport->setGeometry(0, height() - barHeight, width(), barHeight);
    reReport->setGeometry(0, top, width(), std::max(0, height() - barHeight - top));
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceView();
}

void ReportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void ReportWindow::FormShow()
{
    reReport->MoveCaretToStart();
    reReport->setFocus();
    sbReport->clearMessage();
}

void ReportWindow::ShowReport(ReportLines lines)
{
    reReport->SetLines(std::move(lines));
}

void ReportWindow::KeepRows(ReportRowTable rows)
{
    rows_ = std::move(rows);
}

void ReportWindow::btnPrintClick()
{
    sbReport->clearMessage();
    const PrintedReport printed = PrintOnDefaultPrinter(reReport->Lines(), kReportTitle);
    sbReport->showMessage(
        printed.pages == 1 ? QStringLiteral("Printed 1 page on \"%1\"").arg(printed.printerName)
                           : QStringLiteral("Printed %1 pages on \"%2\"").arg(printed.pages).arg(printed.printerName));
}

void ReportWindow::btnPreviewClick()
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer, kReportTitle);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPreview"));
    preview.setWindowTitle(QStringLiteral("Tallymar - Print preview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this](QPrinter* target) {
        RunGuarded([this, target] { PaintReportOnPrinter(reReport->Lines(), *target); });
    });
    preview.exec();
}

void ReportWindow::btnExportClick()
{
    const QString csvFilter = QStringLiteral("CSV files (*.csv)");
    const QString pdfFilter = QStringLiteral("PDF files (*.pdf)");
    QFileDialog dialog(this, QStringLiteral("Export report"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({csvFilter, pdfFilter});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("Tallymar report.csv"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdfFilter ? QStringLiteral("pdf") : QStringLiteral("csv"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The name's own ending decides; a name without a known one follows the chosen filter.
    ExportFormat format = dialog.selectedNameFilter() == pdfFilter ? ExportFormat::Pdf : ExportFormat::Csv;
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        format = ExportFormat::Pdf;
    else if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        format = ExportFormat::Csv;
    ExportTo(path, format);
}

void ReportWindow::ExportTo(const QString& path, ExportFormat format)
{
    sbReport->clearMessage();
    const std::string file = path.toStdString();
    if (format == ExportFormat::Csv)
        SaveReportCsv(rows_.Rows(), file);
    else
        SaveReportPdf(reReport->Lines(), kReportTitle, file);
    sbReport->showMessage(QStringLiteral("Saved the report as %1").arg(QDir::toNativeSeparators(path)));
}

void ReportWindow::btnCloseReportClick()
{
    close();
}
