/*
 * Builds the report dialog: a fixed-pitch report view under two picture buttons, Print and Close,
 * whose clicks both run through RunGuarded. FormCreate rescales the window and then places the
 * view, and each resize places it again. Each show moves the caret to the start and gives the view
 * focus. ShowReport hands the lines to the view, and printing turns the view into a document that
 * goes to the default printer.
 */
#include "forms/TYReportU.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "forms/DensityRescale.h"
#include "forms/ErrorBox.h"
#include "forms/ReportPictures.h"
#include "forms/ReportPrinting.h"
#include "forms/TReportView.h"
#include "forms/WindowPlacement.h"

TfrmReport::TfrmReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Tallymar - Report"));
    // The custom hint keeps only the title, system menu and close button, so the window has no
    // minimize or maximize button.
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

    reReport = new TReportView(this);
    reReport->setObjectName(QStringLiteral("reReport"));
    reReport->setAccessibleName(QStringLiteral("Report"));
    QFont fixedPitch(QStringLiteral("Courier New"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setPixelSize(11);
    reReport->setFont(fixedPitch);
    reReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Until a report is shown, the view holds a single greeting line.
    reReport->SetLines(ReportLines({{"Thanks for using Tallymar!", false, 0}}));

    btnPrint = new QPushButton(ReportPrintPicture(), QStringLiteral("Print report"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setAccessibleName(QStringLiteral("Print report"));
    btnPrint->setGeometry(7, 8, 130, 41);
    // Not auto-default, so neither button becomes the dialog's default button when it has the
    // focus.
    btnPrint->setAutoDefault(false);
    btnCloseReport = new QPushButton(ReportClosePicture(), QStringLiteral("Close report"), this);
    btnCloseReport->setObjectName(QStringLiteral("btnCloseReport"));
    btnCloseReport->setAccessibleName(QStringLiteral("Close report"));
    btnCloseReport->setGeometry(149, 8, 130, 41);
    btnCloseReport->setAutoDefault(false);
    // This geometry is provisional: PlaceView keeps its top of 55 and fits the width and height to
    // the window.
    reReport->setGeometry(0, 55, width(), height() - 55);

    // Tab moves from the view to Print, then to Close.
    setTabOrder(reReport, btnPrint);
    setTabOrder(btnPrint, btnCloseReport);

    connect(btnPrint, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPrintClick(); }); });
    connect(btnCloseReport, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnCloseReportClick(); }); });
}

void TfrmReport::FormCreate()
{
    ApplyDensityRescaleFollowingTextSize(this);
    PlaceView();
}

void TfrmReport::PlaceView()
{
    // The view fills the window below the buttons and grows and shrinks with it.
    const int top = reReport->y();
    // Clamped at zero: a window 40 high with the top at 55 gives an empty view, not a height of
    // -15.
    reReport->setGeometry(0, top, width(), std::max(0, height() - top));
}

void TfrmReport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceView();
}

void TfrmReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // This runs on every show, not only the first, so each opening starts at the top with the view
    // focused.
    FormShow();
}

void TfrmReport::FormShow()
{
    reReport->MoveCaretToStart();
    reReport->setFocus();
}

void TfrmReport::ShowReport(ReportLines lines)
{
    reReport->SetLines(std::move(lines));
}

void TfrmReport::btnPrintClick()
{
    // The document exists only for the print call, and the unique_ptr frees it on return.
    const std::unique_ptr<QTextDocument> document = reReport->ToDocument();
    PrintOnDefaultPrinter(*document, QStringLiteral("Tallymar Report"));
}

void TfrmReport::btnCloseReportClick()
{
    close();
}
