// "Create report" and the report window: the settings it keeps, the styled text it shows, the long time format
// while it is open, and the window's own behaviour.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "forms/ErrorBox.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/ReportChartPage.h"
#include "forms/ReportView.h"
#include "forms/ReportWindow.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/RadioGroup.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/TDateTime.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// Three consecutive day numbers. Most tests report 5 to 6 March, which leaves the 7th outside the
// range.
const double March5 = EncodeDate(2001, 3, 5);
const double March6 = EncodeDate(2001, 3, 6);
const double March7 = EncodeDate(2001, 3, 7);

// Turns a time into a fraction of a day, the unit the records hold. For example, Hms(0, 10, 0) =
// 600 / 86400 ≈ 0.006944, the figure the day files store for 10 minutes.
double Hms(int hours, int minutes, int seconds)
{
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// The view's lines as "<B|R><points>|text", from the formats of the text it prints.
QStringList ViewLines()
{
    // Each block of the printed document becomes one line. A block with no text has no fragment,
    // so its block format gives the weight and size. The heading comes out as "B10|Report from …".
    QStringList lines;
    const std::unique_ptr<QTextDocument> document = reportWindow->reReport->ToDocument();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat format =
            block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        lines << QStringLiteral("%1%2|%3")
                     .arg(format.fontWeight() >= QFont::Bold ? 'B' : 'R')
                     .arg(format.fontPointSize())
                     .arg(block.text());
    }
    return lines;
}

// The next widget that Tab moves to.
QWidget* NextWithTabFocus(QWidget* widget)
{
    // Walks the focus chain and skips widgets whose policy lacks the Tab bit. If the walk gets
    // back to the widget itself, it returns that widget and the loop stops.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// The keys of the [Report] section of the settings file, in file order.
QStringList ReportSettings(const TestEnvironment& env)
{
    // Splitting on an optional CR reads the file the same way whether its lines end in CR LF or LF
    // alone.
    const QStringList lines = QString::fromStdString(env.ReadFile("TY.ini")).split(QRegularExpression("\r?\n"));
    QStringList keys;
    bool inReport = false;
    for (const QString& line : lines) {
        // Any section header switches the flag, and only "[Report]", in any case, turns it on.
        // Blank lines are skipped, and each key is kept as its whole "key=value" line.
        if (line.startsWith('['))
            inReport = line.compare(QStringLiteral("[Report]"), Qt::CaseInsensitive) == 0;
        else if (inReport && !line.isEmpty())
            keys << line;
    }
    return keys;
}

// Three days of records and the report settings of the worked example: 5 and 6 March, with notes, in quarters.
void SetUpWorkedExample()
{
    // K3 has no time and drops out because "only activities with time spent" is on. The 7 March
    // record lies outside the range.
    InfoList.Add({March5, "K1", Hms(0, 50, 0), "first draft"});
    InfoList.Add({March5, "K2", Hms(1, 20, 10), ""});
    InfoList.Add({March5, "K3", 0, ""});
    InfoList.Add({March6, "K1", Hms(2, 7, 40), ""});
    InfoList.Add({March6, "K2", Hms(0, 5, 0), ""});
    InfoList.Add({March7, "K1", Hms(0, 30, 0), ""});
    // The start is noon on 5 March, yet the heading still starts on 05-03-2001, so the picker's
    // time of day does not move the range.
    SetPickerValue(SettingsTab()->calReportStart, March5 + 0.5);
    SetPickerValue(SettingsTab()->calReportEnd, March6);
    SettingsTab()->chkbxDisplayTimeSpend->setChecked(true);
    SettingsTab()->chkbxNotes->setChecked(true);
    // Index 2 rounds to quarter hours, to the nearest one: 0:50:00 goes to 0:45, 2:07:40 to 2:15,
    // 0:05:00 to 0:00.
    SettingsTab()->rdgrpRounding->SetItemIndex(2);
}

// The worked example's report as "<B|R><points>|text" lines.
QStringList WorkedExampleLines()
{
    // The day totals are the sums of the lines above them. On 5 March, 0:50:00 + 1:20:10 =
    // 2:10:10, rounded 0:45 + 1:15 = 2:00. On 6 March, 2:07:40 + 0:05:00 = 2:12:40, rounded 2:15.
    // The report total is 4:22:50 and 4:15:00. A spacer line follows each day except the last.
    return {
        "B10|Report from 05-03-2001 to 06-03-2001",
        "R8|(actual and rounded times as hh:mm:ss)",
        "R8|",
        "B8|05-03-2001",
        "R8|Write minutes                            00:50:00   00:45:00",
        "R8|  first draft",
        "R8|Customer calls                           01:20:10   01:15:00",
        "R8|                                         --------   --------",
        "R8|Total                                    02:10:10   02:00:00",
        "R8| ",
        "B8|06-03-2001",
        "R8|Write minutes                            02:07:40   02:15:00",
        "R8|Customer calls                           00:05:00   00:00:00",
        "R8|                                         --------   --------",
        "R8|Total                                    02:12:40   02:15:00",
        "R8|Report total                             4:22:50   4:15:00",
    };
}

} // namespace

class TestReport : public GuiTest
{
    Q_OBJECT

    void InitTest() override
    {
        // Every test starts from new forms with an empty record list and three known activities,
        // so no case sees another's records.
        CreateForms();
        // A short date format that writes 5 March 2001 as 05-03-2001.
        UserFormats().ShortDateFormat = "dd/mm/yyyy";
        // Together with the short format, this writes 5 March 2001 as 05-03-2001, the form every
        // expected line and setting uses.
        UserFormats().DateSeparator = '-';
        ActDescList = {{"K1", "Write minutes"}, {"K2", "Customer calls"}, {"K3", "Project review"}};
        InfoList.Clear();
    }

private slots:
    void showsTheReportOfTheChosenSettingsAndKeepsThem()
    {
        SetUpWorkedExample();

        QStringList shown;
        std::string formatWhileShown;
        // The helper runs while the report window is open as a modal. It reads the text and the
        // time format then, since both are checked after the window has gone.
        ModalHelper helper([&](QWidget* modal) {
            QCOMPARE(modal, reportWindow);
            shown = ViewLines();
            formatWhileShown = UserFormats().LongTimeFormat;
            ClickButton(modal, QStringLiteral("Close report"));
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());

        QCOMPARE(shown, WorkedExampleLines());
        // The long time format reads hh:mm:ss only while the report is open and goes back to
        // h:mm:ss afterwards.
        QCOMPARE(formatWhileShown, std::string("hh:mm:ss"));
        QCOMPARE(UserFormats().LongTimeFormat, std::string("h:mm:ss"));
        // All five report settings are written in this order to the [Report] section.
        QCOMPARE(ReportSettings(*env),
                 QStringList({"ReportStartDate=05-03-2001", "ReportEndDate=06-03-2001", "OnlyTimeSpendActivities=1",
                              "IncludeNotesToo=1", "RoundTimeTo=2"}));
    }

    void keepsTheSettingsEvenWhenNothingIsPrinted()
    {
        InfoList.Add({March5, "K1", Hms(1, 0, 0), ""});
        // The start lies after the end and both boxes are unticked, so no day falls in the range.
        SetPickerValue(SettingsTab()->calReportStart, March7);
        SetPickerValue(SettingsTab()->calReportEnd, March6);
        SettingsTab()->chkbxDisplayTimeSpend->setChecked(false);
        SettingsTab()->chkbxNotes->setChecked(false);
        // An index of -1 leaves no rounding chosen; it is still saved as RoundTimeTo=-1 below.
        SettingsTab()->rdgrpRounding->SetItemIndex(-1);

        QStringList shown;
        ModalHelper helper([&](QWidget* modal) {
            shown = ViewLines();
            CloseModal(modal);
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());
        // With no days, the report past its two heading lines is only the separator and totals of
        // zero.
        QCOMPARE(shown.mid(2), QStringList({"R8|", "R8|                                         --------   --------",
                                            "R8|Total                                    00:00:00   00:00:00",
                                            "R8|Report total                             0:00:00   0:00:00"}));
        // The settings are stored as chosen, even the reversed range, though the report has
        // nothing in it.
        QCOMPARE(ReportSettings(*env),
                 QStringList({"ReportStartDate=07-03-2001", "ReportEndDate=06-03-2001", "OnlyTimeSpendActivities=0",
                              "IncludeNotesToo=0", "RoundTimeTo=-1"}));
    }

    void putsTheTimeFormatBackOnEveryWayOut_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Close report") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }

    void putsTheTimeFormatBackOnEveryWayOut()
    {
        // 0 clicks the button, 1 closes the window with its close box, 2 presses Escape. The check
        // below expects every way to restore the time format and hide the window.
        QFETCH(int, way);
        InfoList.Add({Clock_Today(), "K1", Hms(1, 0, 0), ""});
        std::string formatWhileShown;
        ModalHelper helper([&](QWidget* modal) {
            formatWhileShown = UserFormats().LongTimeFormat;
            if (way == 0)
                ClickButton(modal, QStringLiteral("Close report"));
            else if (way == 1)
                CloseModal(modal);
            else
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());
        QCOMPARE(formatWhileShown, std::string("hh:mm:ss"));
        QCOMPARE(UserFormats().LongTimeFormat, std::string("h:mm:ss"));
        QVERIFY(!reportWindow->isVisible());
    }

    void aSettingsFileThatCannotBeWrittenStopsTheReport()
    {
        // This report is never shown: the settings write fails before anything is made.
        InfoList.Add({Clock_Today(), "K1", Hms(1, 0, 0), ""});
        // A folder where the file should be: no one, root included, can write it.
        QVERIFY(QDir(env->Folder()).mkdir(QStringLiteral("blocked")));
        // The settings file is pointed at the folder, so writing it must fail.
        Paths::PinSettingsFile(env->PathOf("blocked"));
        // The view's text before the click; the failed attempt must leave it as it was.
        const QString before = reportWindow->reReport->toPlainText();

        ModalHelper helper([](QWidget* modal) { ClickButton(modal, QStringLiteral("OK")); });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());
        // The error box carries the program's title and names the path that failed.
        QCOMPARE(helper.SeenTitle(), QStringLiteral("Tallymar"));
        QVERIFY2(helper.SeenText().contains(QStringLiteral("blocked")), qPrintable(helper.SeenText()));
        QCOMPARE(reportWindow->reReport->toPlainText(), before);
        // The time format was never switched, or it was switched back.
        QCOMPARE(UserFormats().LongTimeFormat, std::string("h:mm:ss"));
    }

    void theWindowIsLaidOutToReadTheReport()
    {
        QCOMPARE(reportWindow->windowTitle(), QStringLiteral("Tallymar - Report"));
        // The window offers no minimize or maximize button.
        QVERIFY(!(reportWindow->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!reportWindow->windowIcon().isNull());
        // The two buttons sit side by side at fixed places on a strip 55 pixels high.
        QCOMPARE(reportWindow->btnPrint->geometry(), QRect(7, 8, 130, 41));
        QCOMPARE(reportWindow->btnCloseReport->geometry(), QRect(149, 8, 130, 41));
        QCOMPARE(reportWindow->btnPrint->text(), QStringLiteral("Print report"));
        QCOMPARE(reportWindow->btnCloseReport->text(), QStringLiteral("Close report"));

        ReportView* view = reportWindow->reReport;
        QCOMPARE(view->objectName(), QStringLiteral("reReport"));
        QVERIFY(view->isReadOnly());
        QVERIFY(view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(QFontInfo(view->font()).fixedPitch());
        QCOMPARE(view->font().pixelSize(), 11);
        // The Tab order goes round from the text through the buttons, the charts box, the tab bar,
        // the chart and its table, and back to the text.
        QCOMPARE(NextWithTabFocus(view), reportWindow->btnPrint);
        QCOMPARE(NextWithTabFocus(reportWindow->btnPrint), reportWindow->btnCloseReport);
        QCOMPARE(NextWithTabFocus(reportWindow->btnCloseReport), reportWindow->btnPreview);
        QCOMPARE(NextWithTabFocus(reportWindow->btnPreview), reportWindow->btnExport);
        QCOMPARE(NextWithTabFocus(reportWindow->btnExport), reportWindow->chkbxWithCharts);
        QCOMPARE(NextWithTabFocus(reportWindow->chkbxWithCharts), reportWindow->pgcntrlReport->tabBar());
        QCOMPARE(NextWithTabFocus(reportWindow->pgcntrlReport->tabBar()), reportWindow->tbshtChart->scrlChart);
        QCOMPARE(NextWithTabFocus(reportWindow->tbshtChart->scrlChart), reportWindow->tbshtChart->tblChartValues);
        QCOMPARE(NextWithTabFocus(reportWindow->tbshtChart->tblChartValues), view);

        reportWindow->show();
        // 566 x 603 with its frame, in the centre of the 1920 x 1080 screen.
        QTRY_COMPARE(reportWindow->frameGeometry(), QRect((1920 - 566) / 2, (1080 - 603) / 2, 566, 603));
        for (const QSize size : {QSize(800, 700), QSize(400, 300), QSize(558, 576)}) {
            reportWindow->resize(size);
            const QWidget* statusBar = reportWindow->sbReport;
            // The pages of text and chart fill the window below the buttons; the text fills its page.
            const QWidget* pages = reportWindow->pgcntrlReport;
            // At 800 × 700 the pages take y 55 to the top of the status bar, a height of 700 − 55
            // − the status bar's height, and the full width.
            QTRY_COMPARE(pages->geometry(), QRect(0, 55, size.width(), size.height() - 55 - statusBar->height()));
            QCOMPARE(statusBar->geometry(),
                     QRect(0, pages->geometry().bottom() + 1, size.width(), statusBar->height()));
            // The view's rectangle is mapped into the window's coordinates so it can be checked
            // against the window's edges.
            const QRect viewInWindow(view->mapTo(reportWindow, QPoint(0, 0)), view->size());
            QCOMPARE(viewInWindow.left(), 0);
            QCOMPARE(viewInWindow.width(), size.width());
            QCOMPARE(viewInWindow.bottom(), pages->geometry().bottom());
            // The buttons keep their place whatever the size.
            QCOMPARE(reportWindow->btnPrint->geometry(), QRect(7, 8, 130, 41));
            QCOMPARE(reportWindow->btnCloseReport->geometry(), QRect(149, 8, 130, 41));
        }
        reportWindow->hide();
    }

    void everyShowingStartsAtTheTopWithNothingSelected()
    {
        std::vector<StyledLine> lines;
        // There are 500 lines, and their runs of x cycle from 0 to 180 characters, so both scroll
        // bars have somewhere to go.
        for (int i = 0; i < 500; ++i)
            lines.push_back({std::string(i % 7 * 30, 'x') + " line " + std::to_string(i), false, 8});
        reportWindow->ShowReport(lines);
        // The second showing follows one that left the text selected and scrolled to the end, so
        // it proves each showing resets.
        for (int showing = 0; showing < 2; ++showing) {
            ReportView::Position position{-1, -1};
            bool selection = true;
            int scrolled = -1;
            bool focused = false;
            ModalHelper helper([&](QWidget* modal) {
                ReportView* view = reportWindow->reReport;
                // These are read at the moment the window shows, before the helper's own keys move
                // anything.
                position = view->CaretPosition();
                selection = view->HasSelection();
                scrolled = view->verticalScrollBar()->value() + view->horizontalScrollBar()->value();
                focused = view->hasFocus();
                // The reader selects to the end, which scrolls there, before closing.
                QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
                QVERIFY(view->verticalScrollBar()->maximum() > 400);
                QVERIFY(view->HasSelection());
                CloseModal(modal);
            });
            reportWindow->exec();
            QVERIFY(helper.Ran());
            // The caret equals a default Position, with nothing selected, nothing scrolled, and
            // focus in the text.
            QCOMPARE(position, ReportView::Position{});
            QVERIFY(!selection);
            QCOMPARE(scrolled, 0);
            QVERIFY(focused);
        }
    }

    // The text is read-only but can be selected with the keyboard and the mouse and copied.
    void theReportIsSelectedAndCopiedAsText()
    {
        reportWindow->ShowReport({{"Report from 05-03-2001 to 06-03-2001", true, 10},
                                  {"(actual and rounded times as hh:mm:ss)", false, 8},
                                  {"", false, 8},
                                  {"05-03-2001", true, 8},
                                  {"Write minutes \xC3\xA9t\xC3\xA9   00:50:00   00:45:00", false, 8}});
        QClipboard* clipboard = QApplication::clipboard();
        ModalHelper helper([&](QWidget* modal) {
            ReportView* view = reportWindow->reReport;
            // Keyboard: to the end of the second line, then two lines further down with Shift held.
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_End);
            QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(clipboard->text(), QStringLiteral("\n\n0"));

            // Mouse: a drag over the last line, from its start to within its note of accented letters.
            const int lastLine = 4;
            // The heading is 10 point and the rest 8, so each line's own font spacing is summed to
            // find where the fifth line starts. The middle is half its spacing below that.
            int y = 0;
            for (int line = 0; line < lastLine; ++line)
                y += QFontMetrics(view->LineFont(line)).lineSpacing();
            const int middle = y + QFontMetrics(view->LineFont(lastLine)).lineSpacing() / 2;
            const QFontMetrics metrics(view->LineFont(lastLine));
            // The x lies just past the width of "Write minutes été", so the release falls after
            // the second é.
            const int afterAccent = 4 + metrics.horizontalAdvance(QStringLiteral("Write minutes \u00e9t\u00e9"));
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(1, middle));
            QTest::mouseMove(view->viewport(), QPoint(afterAccent, middle));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(afterAccent, middle));
            QCOMPARE(view->SelectedText(), QStringLiteral("Write minutes \u00e9t\u00e9"));

            // Select all and copy gives the same text the view holds.
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(clipboard->text(), view->toPlainText());
            QVERIFY(view->toPlainText().startsWith(QStringLiteral("Report from 05-03-2001 to 06-03-2001\n(actual")));
            CloseModal(modal);
        });
        reportWindow->exec();
        QVERIFY(helper.Ran());
    }

    // A screen reader reads the report line by line through the text interface, follows the caret and the
    // selection, and can move the caret itself. (The toolkit hands out the view's events only while a screen
    // reader is attached, which the offscreen platform never is.)
    void theReportIsReadThroughTheTextInterface()
    {
        SetUpWorkedExample();
        QStringList expected;
        // The text expected is the worked example without the "<B|R><points>|" prefix.
        for (const QString& line : WorkedExampleLines())
            expected << line.section(QLatin1Char('|'), 1);

        QStringList lines;
        QString whole;
        int caretAtShow = -1;
        ModalHelper helper([&](QWidget* modal) {
            ReportView* view = reportWindow->reReport;
            QAccessibleInterface* report = QAccessible::queryAccessibleInterface(view);
            QVERIFY(report);
            QCOMPARE(report->role(), QAccessible::EditableText);
            QVERIFY(report->state().readOnly && report->state().multiLine);
            QCOMPARE(report->text(QAccessible::Name), QStringLiteral("Report"));
            QAccessibleTextInterface* text = report->textInterface();
            QVERIFY(text);
            caretAtShow = text->cursorPosition();
            whole = text->text(0, text->characterCount());

            // Line by line, as a reader's "next line" does: each line ends with its line feed, the last without.
            int start = 0;
            int end = 0;
            // Each call starts where the last line ended. The check on start proves the line
            // boundaries leave no gap and no overlap.
            for (int offset = 0; offset < text->characterCount(); offset = end) {
                const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
                QCOMPARE(start, offset);
                lines << (line.endsWith(QLatin1Char('\n')) ? line.chopped(1) : line);
            }
            // The index of "\n\n" is the end of the second line, so the next offset is the start
            // of the empty third line.
            const int thirdLine = whole.indexOf(QStringLiteral("\n\n")) + 1;
            QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
                     expected[1] + QLatin1Char('\n'));
            QCOMPARE(text->textBeforeOffset(thirdLine, QAccessible::LineBoundary, &start, &end),
                     expected[1] + QLatin1Char('\n'));
            // "Report " is 7 characters long, so offset 7 is the 'f' of "from", and the word found
            // there starts at 7.
            QCOMPARE(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("from"));
            QCOMPARE(start, 7);

            // The caret and the selection follow the keys.
            QTest::keyClick(view, Qt::Key_Down);
            // Down puts the caret at the start of the second line, the first line's length plus
            // its line feed.
            QCOMPARE(text->cursorPosition(), int(expected[0].size()) + 1);
            QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
            QCOMPARE(text->selectionCount(), 1);
            text->selection(0, &start, &end);
            QCOMPARE(text->text(start, end), expected[1]);

            // The reader moves the caret: to the start of the day of 6 March.
            const int march6 = whole.indexOf(QStringLiteral("\n06-03-2001\n")) + 1;
            text->setCursorPosition(march6);
            QCOMPARE(view->CaretPosition(), (ReportView::Position{10, 0}));
            QVERIFY(!view->HasSelection());
            QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                     QStringLiteral("06-03-2001\n"));
            CloseModal(modal);
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());
        // At show the caret was at offset 0.
        QCOMPARE(caretAtShow, 0);
        QCOMPARE(lines, expected);
        QCOMPARE(whole, expected.join(QLatin1Char('\n')));
    }

    void aYearOfABusyCatalogueIsShownWhole()
    {
        // There are 60 activities over 365 days. a = 0 still gets 10 seconds, so every activity
        // has time on every day.
        ActDescList.clear();
        for (int a = 0; a < 60; ++a)
            ActDescList.push_back({"A" + std::to_string(a), "Activity number " + std::to_string(a)});
        for (int day = 0; day < 365; ++day)
            for (int a = 0; a < 60; ++a)
                InfoList.Add({March5 + day, "A" + std::to_string(a), Hms(0, a, 10), a % 3 ? "" : "a note"});
        SetPickerValue(SettingsTab()->calReportStart, March5);
        SetPickerValue(SettingsTab()->calReportEnd, March5 + 364);

        int blocks = 0;
        ModalHelper helper([&](QWidget* modal) {
            blocks = reportWindow->reReport->LineCount();
            CloseModal(modal);
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());
        // The head, then per day its line, 60 activities, 20 notes, separator, total and spacer (or report total).
        QCOMPARE(blocks, 3 + 365 * (1 + 60 + 20 + 3));
    }

    void exportsTheReportItShowsAsCsvOrPdf()
    {
        InfoList.Add({March5, "K1", Hms(0, 50, 0), "first draft"});
        InfoList.Add({March5, "K2", Hms(1, 20, 10), ""});
        InfoList.Add({March6, "K1", Hms(2, 7, 40), ""});
        SetPickerValue(SettingsTab()->calReportStart, March5);
        SetPickerValue(SettingsTab()->calReportEnd, March6);
        SettingsTab()->rdgrpRounding->SetItemIndex(2);
        const QString csv = env->Folder() + QStringLiteral("/week.csv");
        const QString pdf = env->Folder() + QStringLiteral("/week.pdf");

        // Types a name into the file dialog under the chosen filter and saves.
        const auto exportAs = [](QWidget* report, const QString& name, const QString& filter) {
            ModalHelper fileDialog([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->nameFilters(),
                         QStringList({"CSV files (*.csv)", "PDF files (*.pdf)", "PNG images of the chart (*.png)",
                                      "SVG drawings of the chart (*.svg)"}));
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter); // as when the user picks it
                auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(nameField);
                nameField->setText(name);
                // Accepting directly avoids a queued call that would run only after the dialog's
                // own loop.
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            });
            QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
            QVERIFY(fileDialog.Ran());
        };
        QString csvMessage;
        QString pdfMessage;
        ModalHelper helper([&](QWidget* report) {
            // The running activity's time may change meanwhile; the file holds the report as shown.
            InfoList.SetTimeAndNote(0, Hms(3, 0, 0), "changed");
            exportAs(report, csv, QStringLiteral("CSV files (*.csv)"));
            csvMessage = reportWindow->sbReport->currentMessage();
            // The name has no extension, yet the file appears as week.pdf, taken from the chosen
            // filter.
            exportAs(report, env->Folder() + QStringLiteral("/week"), QStringLiteral("PDF files (*.pdf)"));
            pdfMessage = reportWindow->sbReport->currentMessage();
            ClickButton(report, QStringLiteral("Close report"));
        });
        QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
        QVERIFY(helper.Ran());

        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        // The hours carry four decimals: 50 min = 0.8333, 1:20:10 = 4810 / 3600 = 1.3361, 2:07:40
        // = 7660 / 3600 = 2.1278. The dates are ISO whatever the short date format, and lines end
        // in CR LF.
        QCOMPARE(csvFile.readAll(),
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,0:45:00,0.8333,0.75,first draft\r\n"
                            "2001-03-05,Customer calls,1:20:10,1:15:00,1.3361,1.25,\r\n"
                            "2001-03-06,Write minutes,2:07:40,2:15:00,2.1278,2.25,\r\n"));
        QCOMPARE(csvMessage, QStringLiteral("Saved the report as ") + csv);
        QFile pdfFile(pdf);
        // Should the file be missing, the failure shows the status message.
        QVERIFY2(pdfFile.open(QIODevice::ReadOnly), qPrintable(pdfMessage));
        QVERIFY(pdfFile.readAll().startsWith("%PDF-"));
        QCOMPARE(pdfMessage, QStringLiteral("Saved the report as ") + pdf);
    }

    // A report made again is built into the memory of the one before: a smaller one shows and exports only its own.
    void aReportMadeAgainShowsAndExportsOnlyItsOwn()
    {
        InfoList.Add({March5, "K1", Hms(0, 50, 0), "first draft"});
        InfoList.Add({March6, "K2", Hms(1, 20, 10), "a long note that the second report has no line of"});
        SetPickerValue(SettingsTab()->calReportStart, March5);
        SetPickerValue(SettingsTab()->calReportEnd, March6);
        SettingsTab()->rdgrpRounding->SetItemIndex(2);
        const QString csv = env->Folder() + QStringLiteral("/again.csv");

        QStringList shown;
        const auto makeReport = [&] {
            ModalHelper helper([&](QWidget* report) {
                shown = ViewLines();
                // Each report is exported to the same CSV, which the second one overwrites.
                reportWindow->ExportTo(csv, ReportWindow::ExportFormat::Csv);
                ClickButton(report, QStringLiteral("Close report"));
            });
            QTest::mouseClick(SettingsTab()->btnReportRefresh, Qt::LeftButton);
            QVERIFY(helper.Ran());
        };
        makeReport();
        // The first report has 15 lines: 3 of heading, 6 for 5 March with its spacer, 5 for 6
        // March, and the report total.
        QCOMPARE(shown.size(), 15);
        SetPickerValue(SettingsTab()->calReportEnd, March5);
        makeReport();

        QCOMPARE(shown, QStringList({
                            "B10|Report from 05-03-2001 to 05-03-2001",
                            "R8|(actual and rounded times as hh:mm:ss)",
                            "R8|",
                            "B8|05-03-2001",
                            "R8|Write minutes                            00:50:00   00:45:00",
                            "R8|  first draft",
                            "R8|                                         --------   --------",
                            "R8|Total                                    00:50:00   00:45:00",
                            "R8|Report total                             0:50:00   0:45:00",
                        }));
        // Only 9 lines remain, so nothing of the longer report before survives in the view.
        QCOMPARE(reportWindow->reReport->LineCount(), 9);
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        QCOMPARE(csvFile.readAll(),
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,0:45:00,0.8333,0.75,first draft\r\n"));
    }

    // File > Export report… makes the report of the settings page and goes straight to the file dialog.
    void theFileMenuExportsTheReportStraightAway()
    {
        InfoList.Add({March5, "K1", Hms(0, 50, 0), "first draft"});
        SetPickerValue(SettingsTab()->calReportStart, March5);
        SetPickerValue(SettingsTab()->calReportEnd, March5);
        SettingsTab()->rdgrpRounding->SetItemIndex(2);
        const QString csv = env->Folder() + QStringLiteral("/day.csv");

        bool saved = false;
        // The file dialog opens inside the triggered action, so a timer finds it. The saved flag
        // fills it only once, and a zero-delay shot closes the report after the dialog has
        // returned.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (saved || !dialog || !dialog->isVisible())
                return;
            saved = true;
            const QString filter = QStringLiteral("CSV files (*.csv)");
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(csv);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            QTimer::singleShot(0, reportWindow, [] { reportWindow->close(); });
        });
        poll.start();
        const ModalHelper guard([](QWidget*) {}); // closes whatever is left open should the dialog never come
        WindowAction("actExportReport")->trigger();
        // The flag proves the dialog came and was filled.
        QVERIFY(saved);

        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        QCOMPARE(csvFile.readAll(),
                 QByteArray("Date,Activity,Actual time,Rounded time,Actual hours,Rounded hours,Note\r\n"
                            "2001-03-05,Write minutes,0:50:00,0:45:00,0.8333,0.75,first draft\r\n"));
    }

    void aFailedExportSaysWhyAndKeepsTheEarlierFile()
    {
        reportWindow->ShowReport({{"Report from 05-03-2001 to 06-03-2001", true, 10}});
        const std::string earlier = "an earlier file";
        env->WriteFile("kept.pdf", earlier);
        ModalHelper errorBox([&](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
        // The export must fail, so RunGuarded is expected to report false, with the error box
        // answered by the helper.
        const bool done = RunGuarded([] {
            // A folder where the file should be: the new file cannot take its name.
            QDir().mkpath(QString::fromStdString(Paths::DataFile("taken.csv")));
            reportWindow->ExportTo(QString::fromStdString(Paths::DataFile("taken.csv")),
                                   ReportWindow::ExportFormat::Csv);
        });
        QVERIFY(!done);
        QVERIFY(errorBox.Ran());
        QVERIFY2(errorBox.SeenText().contains(QStringLiteral("taken.csv")), qPrintable(errorBox.SeenText()));
        // No "Saved the report as" message appears after the failure.
        QCOMPARE(reportWindow->sbReport->currentMessage(), QString());
        // Another file in the folder keeps its earlier content.
        QCOMPARE(env->ReadFile("kept.pdf"), earlier);
    }

    void previewShowsTheReportsPages()
    {
        std::vector<StyledLine> lines = {{"A long report", true, 10}};
        // 301 lines are more than two printed pages.
        for (int i = 1; i <= 300; ++i)
            lines.push_back({"Line " + std::to_string(i), false, 8});
        reportWindow->ShowReport(lines);
        int pages = 0;
        QString title;
        ModalHelper helper([&](QWidget* report) {
            // The preview opens from within the open report, so a second helper waits for it
            // inside the first.
            ModalHelper preview([&](QWidget* modal) {
                title = modal->windowTitle();
                auto* pagesView = modal->findChild<QPrintPreviewWidget*>();
                QVERIFY(pagesView);
                // The preview lays its pages out after it shows, so the count is awaited.
                QTRY_VERIFY(pagesView->pageCount() > 0);
                pages = pagesView->pageCount();
                modal->close();
            });
            ClickButton(report, QStringLiteral("Preview"));
            QVERIFY(preview.Ran());
            ClickButton(report, QStringLiteral("Close report"));
        });
        reportWindow->exec();
        QVERIFY(helper.Ran());
        QCOMPARE(title, QStringLiteral("Tallymar - Print preview"));
        QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    }

private:
    // A fixed day number, the same one the day files' lines begin with, so the records land on a
    // known day.
    static double Clock_Today() { return 38000; }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
