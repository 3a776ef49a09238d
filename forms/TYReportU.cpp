#include "forms/TYReportU.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "forms/DensityRescale.h"
#include "forms/ErrorBox.h"
#include "forms/ReportPictures.h"
#include "forms/ReportPrinting.h"
#include "forms/WindowPlacement.h"

TfrmReport::TfrmReport(QWidget* parent) : QDialog(parent)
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

    reReport = new QTextEdit(this);
    reReport->setObjectName(QStringLiteral("reReport"));
    reReport->setAccessibleName(QStringLiteral("Report"));
    QFont fixedPitch(QStringLiteral("Courier New"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setPixelSize(11);
    reReport->setFont(fixedPitch);
    reReport->setReadOnly(true);
    // Read-only, yet with a caret that the keyboard moves, as the report is read by scrolling through it.
    reReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reReport->setLineWrapMode(QTextEdit::NoWrap);
    reReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reReport->setTabChangesFocus(false);
    reReport->setUndoRedoEnabled(false);
    reReport->setPlainText(QStringLiteral("Thanks for using Tallymar!"));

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
    reReport->setGeometry(0, 55, width(), height() - 55);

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
    FormShow();
}

void TfrmReport::FormShow()
{
    QTextCursor start(reReport->document());
    start.movePosition(QTextCursor::Start);
    reReport->setTextCursor(start);
    reReport->horizontalScrollBar()->setValue(0);
    reReport->verticalScrollBar()->setValue(0);
    reReport->setFocus();
}

void TfrmReport::ShowReport(const std::vector<StyledLine>& lines)
{
    // The whole text goes into a fresh document in one edit, which the view then lays out once. Lines of one
    // style that follow each other go in with one insertion: a year's report is tens of thousands of lines but
    // only a few hundred changes of style, and each insertion has a cost of its own.
    auto* document = new QTextDocument(reReport);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(reReport->font());
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QString run;
    for (std::size_t start = 0, end = 0; start < lines.size(); start = end) {
        run.clear();
        for (end = start; end < lines.size() && lines[end].bold == lines[start].bold &&
                          lines[end].pointSize == lines[start].pointSize;
             ++end) {
            if (end > start)
                run += QChar::ParagraphSeparator; // a new block, with the run's format as its own
            run += QString::fromStdString(lines[end].text);
        }
        QTextCharFormat format;
        format.setFontWeight(lines[start].bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(lines[start].pointSize);
        if (start > 0)
            cursor.insertBlock();
        cursor.setBlockCharFormat(format);
        cursor.insertText(run, format);
    }
    cursor.endEditBlock();

    // The view deletes the document it started with; the earlier reports are ours to delete.
    const QPointer<QTextDocument> previous = reReport->document();
    reReport->setDocument(document);
    if (previous && previous->parent() == reReport)
        delete previous;
}

void TfrmReport::btnPrintClick()
{
    PrintOnDefaultPrinter(*reReport->document(), QStringLiteral("Tallymar Report"));
}

void TfrmReport::btnCloseReportClick()
{
    close();
}
