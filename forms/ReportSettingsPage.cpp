/*
 * Builds the report and settings page as a scroll area holding two group boxes. The report group
 * holds the date range, the quick ranges, the display options, the rounding choice and its button.
 * The program group holds rows of label, number field and unit, plus check boxes and its own
 * button. Small helpers create each control with its object name and with an accessible name taken
 * from its caption or from the label in front of it. The member pointers are set here and used by
 * the handlers, which are connected last, and the tab order is set explicitly from top to bottom.
 */
#include "forms/ReportSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/QuickRangeBar.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/EventHook.h"
#include "forms/widgets/RadioGroup.h"
#include "forms/widgets/WrappingLabel.h"

namespace {
// Labels are always centred vertically beside their field; `alignment` only chooses the horizontal
// side, which is left unless given.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A field is found by the text of the label before it.
void LabelField(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    // Mnemonic marks and a trailing colon are dropped, so "Report &start date:" gives the field
    // the name "Report start date".
    QString name = label->text().remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name.trimmed());
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // The copy is stripped of its mnemonic mark, so "&Close to the tray" is read out as "Close to
    // the tray", while the caption on screen keeps the mark.
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return box;
}

// The picture comes when the page is first shown: the first of the style's pictures takes a while to find, and
// the page is not the one the window starts on.
QPushButton* NewPictureButton(QWidget* parent, const QString& name, const QString& caption,
                              QStyle::StandardPixmap picture)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    // The hook sets the icon on a Show event only while the icon is still null, so this happens
    // once; returning false lets the button handle the event as usual.
    new EventHook(button, [button, picture](QEvent* event) {
        if (event->type() == QEvent::Show && button->icon().isNull())
            button->setIcon(button->style()->standardIcon(picture));
        return false;
    });
    return button;
}

QGroupBox* NewGroup(QWidget* parent, const QString& name, const QString& caption)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    // Group captions carry a space on each side, and the accessible name drops them.
    group->setAccessibleName(caption.trimmed());
    return group;
}

} // namespace

ReportSettingsPage::ReportSettingsPage(const Services& services, QWidget* parent) : QWidget(parent), services_(services)
{
    // Where the screen is short (a large text scale), the page scrolls instead of making the window taller than
    // the screen.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrlReport"));
    scroller->setAccessibleName(ReportSettingsPageText::tr("Report and program settings"));
    scroller->setFrameShape(QFrame::NoFrame);
    // With widgetResizable set, the content follows the scroll area's width, and with no
    // horizontal bar, long texts must wrap instead of widening the page.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroller);
    // The content widget gets its parent when setWidget hands it to the scroll area at the end of
    // the constructor; the groups added to its layout become its children.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tbshtReportContent"));
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(4, 4, 4, 4);

    // Report settings: the range of days, what to show and the rounding.
    GroupBox2 = NewGroup(this, QStringLiteral("GroupBox2"), ReportSettingsPageText::tr(" Report settings "));
    auto* report = new QGridLayout(GroupBox2);
    Label1 = NewLabel(GroupBox2, QStringLiteral("Label1"), ReportSettingsPageText::tr("Report &start date:"),
                      Qt::AlignRight);
    calReportStart = NewDatePicker(GroupBox2, QStringLiteral("calReportStart"));
    LabelField(Label1, calReportStart);
    Label6 =
        NewLabel(GroupBox2, QStringLiteral("Label6"), ReportSettingsPageText::tr("Report e&nd date:"), Qt::AlignRight);
    calReportEnd = NewDatePicker(GroupBox2, QStringLiteral("calReportEnd"));
    LabelField(Label6, calReportEnd);
    chkbxDisplayTimeSpend = NewCheckBox(GroupBox2, QStringLiteral("chkbxDisplayTimeSpend"),
                                        ReportSettingsPageText::tr("&Only display activities with time spent"));
    chkbxDisplayTimeSpend->setChecked(true);
    chkbxNotes =
        NewCheckBox(GroupBox2, QStringLiteral("chkbxNotes"), ReportSettingsPageText::tr("&Include notes in report"));
    chkbxNotes->setChecked(true);
    rdgrpRounding = new RadioGroup(ReportSettingsPageText::tr(" Round time off to... "),
                                   {ReportSettingsPageText::tr("1 minute"), ReportSettingsPageText::tr("10 minutes"),
                                    ReportSettingsPageText::tr("quarters"), ReportSettingsPageText::tr("half hours"),
                                    ReportSettingsPageText::tr("hours"), ReportSettingsPageText::tr("nothing")},
                                   GroupBox2);
    rdgrpRounding->setObjectName(QStringLiteral("rdgrpRounding"));
    rdgrpRounding->setAccessibleName(ReportSettingsPageText::tr("Round time off to..."));
    // Index 5 is the last of the six captions, "nothing".
    rdgrpRounding->SetItemIndex(5);
    btnReportRefresh = NewPictureButton(GroupBox2, QStringLiteral("btnReportRefresh"),
                                        ReportSettingsPageText::tr("Create report"), QStyle::SP_FileDialogDetailedView);
    // Column 0 holds the right-aligned labels and column 1 the date pickers and the rows spanning
    // both columns; column 2 holds the rounding choice over all seven rows.
    report->addWidget(Label1, 0, 0);
    report->addWidget(calReportStart, 0, 1);
    report->addWidget(Label6, 1, 0);
    report->addWidget(calReportEnd, 1, 1);
    auto* quickRanges = new QuickRangeBar(calReportStart, calReportEnd, GroupBox2);
    report->addWidget(quickRanges, 2, 0, 1, 2);
    report->addWidget(chkbxDisplayTimeSpend, 3, 0, 1, 2);
    report->addWidget(chkbxNotes, 4, 0, 1, 2);
    report->addWidget(btnReportRefresh, 6, 0, 1, 2, Qt::AlignLeft);
    // Row 5 stays empty and takes the spare height, so the button sits at the bottom, level with
    // the end of the rounding group beside it.
    report->setRowStretch(5, 1);
    report->addWidget(rdgrpRounding, 0, 2, 7, 1);
    // The room to spare goes to the dates and the quick ranges, whose buttons then stand in four columns
    // wherever their captions fit; the rounding takes the width it needs.
    report->setColumnStretch(1, 1);
    page->addWidget(GroupBox2);

    // Program settings: the live settings, saved by "Save changes".
    GroupBox1 = NewGroup(this, QStringLiteral("GroupBox1"), ReportSettingsPageText::tr(" Program settings "));
    auto* program = new QGridLayout(GroupBox1);
    // Each call creates one row: a wrapping label in column 0, a fixed-width field in column 1 and
    // a unit label in column 2. The pointers are passed by reference so that the members get set.
    const auto addRow = [this, program](int row, QLabel*& before, const char* beforeName, const QString& beforeText,
                                        QLineEdit*& field, const char* fieldName, const char* layoutText,
                                        QLabel*& after, const char* afterName, const QString& afterText) {
        // The labels before the fields wrap where a language's longer texts leave them too little room.
        before = new WrappingLabel(beforeText, GroupBox1);
        before->setObjectName(QString::fromUtf8(beforeName));
        before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // `layoutText` is the field's starting text, such as "10" seconds for the time-spent
        // update.
        field = new QLineEdit(QString::fromUtf8(layoutText), GroupBox1);
        field->setObjectName(QString::fromUtf8(fieldName));
        field->setFixedWidth(46);
        LabelField(before, field);
        after = NewLabel(GroupBox1, QString::fromUtf8(afterName), afterText);
        program->addWidget(before, row, 0);
        program->addWidget(field, row, 1);
        program->addWidget(after, row, 2);
    };
    addRow(0, Label2, "Label2", ReportSettingsPageText::tr("&Update time spent every"), edtUpdateTimeSpend,
           "edtUpdateTimeSpend", "10", Label3, "Label3", ReportSettingsPageText::tr("seconds"));
    addRow(1, Label4, "Label4", ReportSettingsPageText::tr("Save data ever&y"), edtSaveData, "edtSaveData", "2", Label5,
           "Label5", ReportSettingsPageText::tr("minute(s)"));
    addRow(2, Label13, "Label13", ReportSettingsPageText::tr("De&lete activity information after"), edtAutoDeleteDays,
           "edtAutoDeleteDays", "60", Label14, "Label14", ReportSettingsPageText::tr("days (0 = no autodelete)"));
    chkbxArchive = NewCheckBox(GroupBox1, QStringLiteral("chkbxArchive"),
                               ReportSettingsPageText::tr("Archive deleted activity infor&mation"));
    chkbxArchive->setChecked(true);
    // Check boxes start in column 1, so they line up under the fields rather than under the
    // labels.
    program->addWidget(chkbxArchive, 3, 1, 1, 2);
    chkbxConfirmDelete = NewCheckBox(GroupBox1, QStringLiteral("chkbxConfirmDelete"),
                                     ReportSettingsPageText::tr("Ask before &deleting an activity"));
    chkbxConfirmDelete->setChecked(true);
    program->addWidget(chkbxConfirmDelete, 4, 1, 1, 2);
    addRow(5, lblAskAfter, "lblAskAfter", ReportSettingsPageText::tr("As&k after"), edtAskAfterAway, "edtAskAfterAway",
           "15", lblMinutesAway, "lblMinutesAway", ReportSettingsPageText::tr("minutes away (0 = off)"));
    chkbxCloseToTray =
        NewCheckBox(GroupBox1, QStringLiteral("chkbxCloseToTray"), ReportSettingsPageText::tr("&Close to the tray"));
    program->addWidget(chkbxCloseToTray, 6, 1, 1, 2);
    addRow(7, lblRemindNothingTimed, "lblRemindNothingTimed",
           ReportSettingsPageText::tr("Remind when nothing is timed, re&peating every"), edtRemindNothingTimed,
           "edtRemindNothingTimed", "15", lblRemindNothingTimedUnit, "lblRemindNothingTimedUnit",
           ReportSettingsPageText::tr("minutes (0 = off)"));
    addRow(8, lblRemindLongRun, "lblRemindLongRun", ReportSettingsPageText::tr("Remind when one activity e&xceeds"),
           edtRemindLongRun, "edtRemindLongRun", "4", lblRemindLongRunUnit, "lblRemindLongRunUnit",
           ReportSettingsPageText::tr("hours (0 = off)"));
    lblIdleSource = NewLabel(GroupBox1, QStringLiteral("lblIdleSource"),
                             ReportSettingsPageText::tr("Looking for the desktop's idle time\u2026"));
    lblIdleSource->setWordWrap(true);
    // The idle-time text wraps across all four columns, including the stretching column 3.
    program->addWidget(lblIdleSource, 9, 0, 1, 4);
    btnApplySettings = NewPictureButton(GroupBox1, QStringLiteral("btnApplySettings"),
                                        ReportSettingsPageText::tr("Save changes"), QStyle::SP_DialogSaveButton);
    program->addWidget(btnApplySettings, 10, 1, 1, 2, Qt::AlignLeft);
    // Rows close together, so that the page still fits the smallest window.
    program->setVerticalSpacing(0);
    const QMargins margins = program->contentsMargins();
    // Only the top and bottom margins shrink to 2; the sides keep the style's margins.
    program->setContentsMargins(margins.left(), 2, margins.right(), 2);
    // Column 3 is empty and takes all the spare width, keeping the fields and units close to their
    // labels.
    program->setColumnStretch(3, 1);
    page->addWidget(GroupBox1);
    // The stretch keeps both groups at the top when the scroll area is taller than they need.
    page->addStretch(1);
    scroller->setWidget(content);

    // Top to bottom, each group ending with its button.
    setTabOrder(calReportStart, calReportEnd);
    // The chain enters the quick ranges at their first button and picks up again after their
    // week-start box.
    setTabOrder(calReportEnd, quickRanges->buttons.front());
    setTabOrder(quickRanges->cmbWeekStart, chkbxDisplayTimeSpend);
    setTabOrder(chkbxDisplayTimeSpend, chkbxNotes);
    setTabOrder(chkbxNotes, rdgrpRounding);
    setTabOrder(rdgrpRounding, btnReportRefresh);
    setTabOrder(btnReportRefresh, edtUpdateTimeSpend);
    setTabOrder(edtUpdateTimeSpend, edtSaveData);
    setTabOrder(edtSaveData, edtAutoDeleteDays);
    setTabOrder(edtAutoDeleteDays, chkbxArchive);
    setTabOrder(chkbxArchive, chkbxConfirmDelete);
    setTabOrder(chkbxConfirmDelete, edtAskAfterAway);
    setTabOrder(edtAskAfterAway, chkbxCloseToTray);
    setTabOrder(chkbxCloseToTray, edtRemindNothingTimed);
    setTabOrder(edtRemindNothingTimed, edtRemindLongRun);
    setTabOrder(edtRemindLongRun, btnApplySettings);
    // This comes last because the handlers use btnReportRefresh and btnApplySettings, which exist
    // only from here on.
    ConnectHandlers();
}
