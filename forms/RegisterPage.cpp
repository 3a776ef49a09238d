/*
 * Builds the Register time page: a fixed-height strip with the day picker, the edit-time button
 * and a grid of captions and clock readouts, then the day list bound to the page's DayListModel,
 * the note caption and the note memo. Captions and clocks take fixed or minimum widths measured
 * from the longest text they show, so a changing text does not shift the strip.
 */
#include "forms/RegisterPage.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DatePicker.h"
#include "platform/Clock.h"

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A right-aligned caption as wide as the widest text it shows, so that a changing text does not move its neighbour.
QLabel* NewCaptionLabel(QWidget* parent, const char* name, const QStringList& texts)
{
    // The label starts on the first text; every text is measured in the label's own font, and 4
    // pixels are added to the widest.
    QLabel* label = NewLabel(parent, name, texts.first());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, label->fontMetrics().horizontalAdvance(text));
    label->setFixedWidth(width + 4);
    return label;
}

QLabel* NewClockLabel(QWidget* parent, const char* name, const QString& widestText)
{
    // Starts on 00:00; the minimum width is measured on widestText in the bold Courier New set
    // here, so a clock does not widen when its text grows to 00:00:00.
    QLabel* label = NewLabel(parent, name, QStringLiteral("00:00"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPixelSize(15);
    label->setFont(font);
    label->setFixedHeight(17);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widestText) + 2);
    return label;
}

// The picture of the edit-time button: a clock face.
QIcon EditTimePicture()
{
    // A transparent 32 by 32 pixmap with a white face of diameter 26 centred on (16, 16), and two
    // hands from the centre, one straight up and one down to the right.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    painter.drawLine(QPointF(16, 16), QPointF(16, 8));
    painter.drawLine(QPointF(16, 16), QPointF(22, 19));
    return QIcon(pixmap);
}

} // namespace

RegisterPage::RegisterPage(const Services& services, QWidget* parent) : QWidget(parent), services_(services)
{
    // The model exists before BuildLayout, which hands it to lvAct, and ConnectHandlers runs last
    // because it connects to controls BuildLayout creates.
    dayList_ = new DayListModel(services.running, this);
    BuildLayout();
    ConnectHandlers();
}

void RegisterPage::BuildLayout()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);

    auto* strip = new QWidget(this);
    strip->setFixedHeight(55);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);

    auto* dayColumn = new QVBoxLayout;
    lblReg = NewLabel(strip, "lblReg", RegisterPageText::tr("Register time &spent on:"));
    calAct = NewDatePicker(strip, QStringLiteral("calAct"));
    calAct->setFixedWidth(141);
    // Starting on today means that setting today's date at start-up is not a change of day.
    calAct->setDateTime(DateTimeOf(Clock::Now(), calAct->timeSpec()));
    // The & in the label's text gives a mnemonic that moves the focus to calAct; the accessible
    // name repeats the text without the &.
    lblReg->setBuddy(calAct);
    calAct->setAccessibleName(RegisterPageText::tr("Register time spent on:"));
    dayColumn->addWidget(lblReg);
    dayColumn->addWidget(calAct);
    stripLayout->addLayout(dayColumn);

    btnEditTime = new QToolButton(strip);
    btnEditTime->setObjectName(QStringLiteral("btnEditTime"));
    btnEditTime->setAutoRaise(true);
    btnEditTime->setFixedSize(40, 40);
    btnEditTime->setIcon(EditTimePicture());
    btnEditTime->setIconSize(QSize(32, 32));
    btnEditTime->setToolTip(RegisterPageText::tr("Edit time spent"));
    btnEditTime->setAccessibleName(RegisterPageText::tr("Edit time spent"));
    btnEditTime->setEnabled(false);
    stripLayout->addWidget(btnEditTime);

    auto* clocks = new QGridLayout;
    clocks->setVerticalSpacing(2);
    const QString total = RegisterPageText::tr("Total time today:");
    // Label12 is measured on both its own text and the total's, so it is at least as wide as
    // Label11 beneath it in the same column.
    Label12 = NewCaptionLabel(strip, "Label12", {RegisterPageText::tr("Current time:"), total});
    lblTime = NewClockLabel(strip, "lblTime", QStringLiteral("00:00:00"));
    Label11 = NewCaptionLabel(strip, "Label11", {total});
    lblTotalTimeToday = NewClockLabel(strip, "lblTotalTimeToday", QStringLiteral("00:00:00"));
    // Starts on Not started:; RunningStateChanged later shows one of the other two captions, which
    // the measured width already covers.
    lblStartStop = NewCaptionLabel(strip, "lblStartStop",
                                   {RegisterPageText::tr("Not started:"), RegisterPageText::tr("Started at:"),
                                    RegisterPageText::tr("Stopped at:")});
    lblStartedStopped = NewClockLabel(strip, "lblStartedStopped", QStringLiteral("00:00"));
    // Columns 0 and 1 hold the current time over the day's total; columns 2 and 3 hold only the
    // start or stop time, in the first row.
    clocks->addWidget(Label12, 0, 0);
    clocks->addWidget(lblTime, 0, 1);
    clocks->addWidget(Label11, 1, 0);
    clocks->addWidget(lblTotalTimeToday, 1, 1);
    clocks->addWidget(lblStartStop, 0, 2);
    clocks->addWidget(lblStartedStopped, 0, 3);
    stripLayout->addLayout(clocks);
    // The stretch keeps the picker, the button and the clocks packed at the left as the page
    // widens.
    stripLayout->addStretch(1);
    page->addWidget(strip);

    lvAct = new DayListView(this);
    lvAct->setObjectName(QStringLiteral("lvAct"));
    lvAct->setAccessibleName(RegisterPageText::tr("Activities of the day"));
    lvAct->setModel(dayList_);
    // With no root decoration and no expanding, the tree view reads as a flat list with one whole
    // row selectable at a time and nothing editable in place.
    lvAct->setRootIsDecorated(false);
    lvAct->setItemsExpandable(false);
    lvAct->setUniformRowHeights(true);
    lvAct->setSelectionMode(QAbstractItemView::SingleSelection);
    lvAct->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvAct->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvAct->setSortingEnabled(false); // rows are placed by SortListView only, never when a text changes
    lvAct->setIconSize(QSize(16, 16));
    QHeaderView* header = lvAct->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(DayListModel::CaptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(DayListModel::TimeColumn, QHeaderView::Fixed);
    header->resizeSection(DayListModel::TimeColumn, 85);
    // Header clicks reach lvActColumnClick through sectionClicked; sections cannot be dragged into
    // another order.
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    // The selected row stays highlighted while the list does not have the focus.
    QPalette palette = lvAct->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    lvAct->setPalette(palette);
    // The view emits customContextMenuRequested instead of showing a menu of its own.
    lvAct->setContextMenuPolicy(Qt::CustomContextMenu);
    // Stretch 1 gives the list all the height that the fixed-height strip, note caption and memo
    // leave.
    page->addWidget(lvAct, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(21);
    auto* noteStrip = new QHBoxLayout(Panel2);
    noteStrip->setContentsMargins(2, 0, 2, 0);
    lblNote = NewLabel(Panel2, "lblNote", RegisterPageText::tr("&Note for the selected activity:"));
    noteStrip->addWidget(lblNote);
    page->addWidget(Panel2);

    mNote = new QPlainTextEdit(this);
    mNote->setObjectName(QStringLiteral("mNote"));
    mNote->setFixedHeight(69);
    mNote->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The greeting is a placeholder, never text of its own that could end up in a note.
    mNote->setPlaceholderText(
        RegisterPageText::tr("Thanks for using Tallymar! Type the note of the selected activity here."));
    // Tab and Shift+Tab move on, as in every other field; Ctrl+Tab types a tab.
    mNote->setTabChangesFocus(true);
    lblNote->setBuddy(mNote);
    mNote->setAccessibleName(RegisterPageText::tr("Note for the selected activity"));
    page->addWidget(mNote);

    // Tab goes from the day picker to the edit-time button, then the list, then the memo.
    setTabOrder(calAct, btnEditTime);
    setTabOrder(btnEditTime, lvAct);
    setTabOrder(lvAct, mNote);
}
