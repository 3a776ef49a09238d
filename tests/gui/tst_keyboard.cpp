// The program worked from the keyboard alone: the menu bar and its shortcuts, the focus in the add-activity dialog,
// Tab through the pages, Alt+letter for labelled fields, the question before a deletion, the question at close for
// unsaved descriptions, and the hints an empty program shows.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "forms/DayListView.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/ReportWindow.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/Keyboard.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// The focus can be on no widget of the application, so this returns null then; callers test it
// before reading its object name.
QWidget* Focus()
{
    return QApplication::focusWidget();
}

// Reads column 1 of each row of the activities grid, top to bottom, so a comparison also checks
// the order; a row without an item in column 1 would give a null item here.
QStringList GridRows()
{
    QStringList rows;
    const QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->item(row, 1)->text();
    return rows;
}

// qobject_cast gives null when the modal is no QMessageBox; it is used only on questions and the
// shortcuts list.
QMessageBox* Box(QWidget* modal)
{
    return qobject_cast<QMessageBox*>(modal);
}

// Three activities, one per CRLF-ended line with '|' between fields; deletingAsksFirst and
// closingWithUnsavedDescriptionsAsks compare the file byte for byte with this string, so it must
// match what the window would write.
const std::string Catalogue = "K1|Alpha|\r\nK2|Beta|\r\nK3|Gamma|\r\n";
// Beta has time on two days, Alpha on none.
const std::string Records = "37999|K2|0.01|old|\r\n38000|K1|0|a|\r\n38000|K2|0.02|b|\r\n38000|K3|0.03|c|\r\n";

} // namespace

// Each test starts its own main window from files in env and works it mostly by key presses;
// mainWindow and reportWindow are the started windows.
class TestKeyboard : public GuiTest
{
    Q_OBJECT
    void StartOnActivities(const std::string& settings = {})
    {
        // Both files are written before the window starts, so it opens with Alpha, Beta and Gamma
        // and their records.
        env->WriteFile("TYDESC.DAT", Catalogue);
        env->WriteFile("TYUSER.DAT", Records);
        // Without settings the defaults hold, where deletion asks first, as dontAskAgainIsKept
        // checks.
        if (!settings.empty())
            env->WriteFile("TY.ini", settings);
        QVERIFY(StartMainWindow(QStringLiteral("tbshtActivities")));
        // Shortcuts and focus act only in the active window, so no key is pressed before
        // activation is seen.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        // The grid takes the focus so that Del and typed text go to it.
        ActivitiesTab()->strgrdActDesc->setFocus();
    }

private slots:
    // Each row gives a menu title with its '&', the object name of a command and its first
    // shortcut in portable text; About has none, so its text is empty.
    void everyMenuCommandHasItsShortcut_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::newRow("save descriptions") << "&File"
                                           << "actSaveDescriptions"
                                           << "Ctrl+S";
        QTest::newRow("quit") << "&File"
                              << "actQuit"
                              << "Ctrl+Q";
        QTest::newRow("new activity") << "&Activity"
                                      << "actNewActivity"
                                      << "Ctrl+N";
        QTest::newRow("start/stop") << "&Activity"
                                    << "actStartStop"
                                    << "Space";
        QTest::newRow("stop timing") << "&Activity"
                                     << "actStopTiming"
                                     << "Esc";
        QTest::newRow("correct time") << "&Activity"
                                      << "actCorrectTime"
                                      << "Ctrl+E";
        QTest::newRow("delete activity") << "&Activity"
                                         << "actDeleteActivity"
                                         << "Del";
        QTest::newRow("undo") << "&Edit"
                              << "actUndo"
                              << "Ctrl+Z";
        QTest::newRow("redo") << "&Edit"
                              << "actRedo"
                              << "Ctrl+Shift+Z";
        QTest::newRow("create report") << "&Report"
                                       << "actCreateReport"
                                       << "Ctrl+R";
        QTest::newRow("keyboard shortcuts") << "&Help"
                                            << "actKeyboardShortcuts"
                                            << "F1";
        QTest::newRow("about") << "&Help"
                               << "actAbout"
                               << "";
    }

    void everyMenuCommandHasItsShortcut()
    {
        QFETCH(QString, menu);
        QFETCH(QString, action);
        QFETCH(QString, keys);
        QVERIFY(StartMainWindow());
        QMenu* found = nullptr;
        // The menu is found by its exact title; with two menus of one title the last would be
        // taken.
        for (QAction* item : mainWindow->menuBar()->actions())
            if (item->text() == menu)
                found = item->menu();
        QVERIFY(found);
        auto* command = mainWindow->findChild<QAction*>(action);
        QVERIFY(command);
        // Being a child of the window is not enough: the command must sit in that menu.
        QVERIFY(found->actions().contains(command));
        // The documented key comes first; the desktop may add its own after it.
        QCOMPARE(command->shortcut().toString(QKeySequence::PortableText), keys);
        // Start/stop keeps exactly three keys, in this order: Space, then Return and Enter.
        if (action == QLatin1String("actStartStop"))
            QCOMPARE(command->shortcuts(), (QList<QKeySequence>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}));
        // Every command has a mnemonic letter in its menu text.
        QVERIFY(command->text().contains(QLatin1Char('&')));
    }

    // The dialog is opened twice, to show the focus goes to its field on a second opening too, not
    // only the first.
    void newActivityOpensWithTheFocusInItsFieldEveryTime()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        for (const QString& description : {QStringLiteral("Phone"), QStringLiteral("Review")}) {
            QString focused;
            ModalHelper helper([&](QWidget* dialog) {
                // The focus is read only once the dialog is active; before that it still belongs
                // to the main window.
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                focused = Focus() ? Focus()->objectName() : QString();
                Type(description); // the last text is selected: typing replaces it
                Press(Qt::Key_Return);
                QVERIFY(!dialog->isVisible());
            });
            Press(Qt::Key_N, Qt::ControlModifier);
            QVERIFY(helper.Ran());
            QCOMPARE(focused, QStringLiteral("edtNewActDesc"));
            // A new activity is appended to the end of ActDescList.
            QCOMPARE(QString::fromStdString(ActDescList.back().Description), description);
        }
        // Mail from the day files plus Phone and Review.
        QCOMPARE(ActDescList.size(), 3u);
        QVERIFY(RowOf("Review"));
    }

    void tabMovesThroughTheRegisterPage()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        RegisterTab()->calAct->setFocus();
        // The date picker is one stop; the edit button is skipped while nothing runs.
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), RegisterTab()->lvAct);
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), RegisterTab()->mNote);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), RegisterTab()->lvAct);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), RegisterTab()->calAct);

        Press(Qt::Key_Tab);
        Press(Qt::Key_Space); // selects the row, which starts it
        // Once Mail runs the edit button is enabled and joins the tab chain, so Shift+Tab from the
        // list now stops on it before the date picker.
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), RegisterTab()->btnEditTime);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), RegisterTab()->calAct);
    }

    void tabLeavesTheNoteBoxAndCtrlTabTypesATab()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        // The record of Mail is looked up under K1.
        const std::string key = "K1";
        QVERIFY(StartRegisterPage());
        DayList()->setFocus();
        Press(Qt::Key_Space);
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), RegisterTab()->mNote);
        Type(QStringLiteral("call"));
        // Ctrl+Tab puts a tab character into the note instead of moving on, which is why the note
        // is "call\tAnn".
        Press(Qt::Key_Tab, Qt::ControlModifier);
        Type(QStringLiteral("Ann"));
        Press(Qt::Key_Tab);
        QVERIFY(Focus() != RegisterTab()->mNote);
        // Leaving the box took the note over.
        QCOMPARE(RecordNote(TestToday, key), std::string("call\tAnn"));
    }

    void altLetterReachesALabelledField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("day picker") << int(Qt::Key_S) << "calAct";
        QTest::newRow("note") << int(Qt::Key_N) << "mNote";
    }

    void altLetterReachesALabelledField()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        DayList()->setFocus();
        // The focus starts on the list, so landing on the field can only come from the Alt
        // shortcut.
        Press(Qt::Key(key), Qt::AltModifier);
        QVERIFY(Focus());
        QCOMPARE(Focus()->objectName(), field);
    }

    void altLetterReachesAFieldOfTheReportPage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("start date") << int(Qt::Key_S) << "calReportStart";
        QTest::newRow("end date") << int(Qt::Key_N) << "calReportEnd";
        QTest::newRow("only with time") << int(Qt::Key_O) << "chkbxDisplayTimeSpend";
        QTest::newRow("notes") << int(Qt::Key_I) << "chkbxNotes";
        QTest::newRow("update every") << int(Qt::Key_U) << "edtUpdateTimeSpend";
        QTest::newRow("save every") << int(Qt::Key_Y) << "edtSaveData";
        QTest::newRow("delete after") << int(Qt::Key_L) << "edtAutoDeleteDays";
        QTest::newRow("archive") << int(Qt::Key_M) << "chkbxArchive";
        QTest::newRow("ask before deleting") << int(Qt::Key_D) << "chkbxConfirmDelete";
        QTest::newRow("ask after") << int(Qt::Key_K) << "edtAskAfterAway";
        QTest::newRow("close to the tray") << int(Qt::Key_C) << "chkbxCloseToTray";
        QTest::newRow("remind when nothing is timed") << int(Qt::Key_P) << "edtRemindNothingTimed";
        QTest::newRow("remind of a long run") << int(Qt::Key_X) << "edtRemindLongRun";
    }

    void altLetterReachesAFieldOfTheReportPage()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        // The refresh button is not one of the target fields, so each reached field proves its own
        // shortcut.
        PageControl()->setCurrentWidget(SettingsTab());
        SettingsTab()->btnReportRefresh->setFocus();
        Press(Qt::Key(key), Qt::AltModifier);
        QVERIFY(Focus());
        QCOMPARE(Focus()->objectName(), field);
    }

    void altLetterShowsAPage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("Activities") << int(Qt::Key_V) << "tbshtActivities";
        QTest::newRow("Report/settings") << int(Qt::Key_T) << "tbshtReport";
        QTest::newRow("About") << int(Qt::Key_B) << "tbshtSettings";
        QTest::newRow("Register time") << int(Qt::Key_G) << "tbshtRegister";
    }

    void altLetterShowsAPage()
    {
        QFETCH(int, key);
        QFETCH(QString, page);
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        // The window starts on the Register page, so for that row another page is shown first;
        // otherwise Alt+G would change nothing and prove nothing.
        if (page == QStringLiteral("tbshtRegister"))
            PageControl()->setCurrentIndex(2);
        DayList()->setFocus();
        Press(Qt::Key(key), Qt::AltModifier);
        QCOMPARE(PageControl()->currentWidget()->objectName(), page);
    }

    // The day count comes from Records: Beta has time on 37999 and 38000, giving 2 days; Gamma
    // only on 38000, giving 1; Alpha's record holds 0, so its question names no days.
    void deletingAsksFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("time on two days, kept") << 1 << "Delete the activity \u201cBeta\u201d and its time on 2 days?"
                                                << false << QStringList{"Alpha", "Beta", "Gamma"};
        QTest::newRow("time on one day, deleted") << 2 << "Delete the activity \u201cGamma\u201d and its time on 1 day?"
                                                  << true << QStringList{"Alpha", "Beta"};
        QTest::newRow("no time, deleted")
            << 0 << "Delete the activity \u201cAlpha\u201d?" << true << QStringList{"Beta", "Gamma"};
    }

    void deletingAsksFirst()
    {
        QFETCH(int, row);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(QStringList, rows);
        StartOnActivities();
        ActivitiesTab()->strgrdActDesc->setCurrentCell(row, 1);
        // The question is answered with its Y or N key rather than a click.
        ModalHelper answer([&](QWidget*) { Press(yes ? Qt::Key_Y : Qt::Key_N); });
        Press(Qt::Key_Delete);
        QVERIFY(answer.Ran());
        // SeenText is the text of the question as it was shown.
        QCOMPARE(answer.SeenText(), question);
        QCOMPARE(GridRows(), rows);
        // The grid alone changed: the catalogue and its file wait for "Save descriptions".
        QCOMPARE(ActDescList.size(), 3u);
        QCOMPARE(env->ReadFile("TYDESC.DAT"), Catalogue);
    }

    void dontAskAgainIsKept()
    {
        StartOnActivities();
        // The question is on by default.
        QVERIFY(SettingsTab()->chkbxConfirmDelete->isChecked());
        ModalHelper answer([](QWidget* modal) {
            // The box's own check box is ticked before Yes, so the answer and the choice come in
            // one step.
            Box(modal)->checkBox()->setChecked(true);
            ClickButton(modal, QStringLiteral("Yes"));
        });
        Press(Qt::Key_Delete);
        QVERIFY(answer.Ran());
        QVERIFY(!SettingsTab()->chkbxConfirmDelete->isChecked());
        // The choice is written to TY.ini at once, without a save command.
        QVERIFY(env->ReadFile("TY.ini").find("ConfirmDeleteActivity=0") != std::string::npos);

        // For 2 seconds any modal that appears is closed; Ran staying false shows no question
        // came.
        ModalHelper none([](QWidget* modal) { CloseModal(modal); }, 2000);
        Press(Qt::Key_Delete);
        QVERIFY(!none.Ran());
        // Both deletions took the current row, first Alpha and then Beta, which had moved up into
        // row 0.
        QCOMPARE(GridRows(), QStringList{"Gamma"});
    }

    void theDeleteKeyDeletesOnlyOnTheActivitiesPage()
    {
        // Deleting without a question, any deletion would show at once in the grid.
        StartOnActivities("[Settings]\r\nConfirmDeleteActivity=0\r\n");
        PageControl()->setCurrentWidget(RegisterTab());
        DayList()->setFocus();
        Press(Qt::Key_Delete);
        QCOMPARE(GridRows().size(), 3);
        // Away from the Activities page the delete command is disabled, so Del has nothing to
        // trigger.
        QVERIFY(!WindowAction("actDeleteActivity")->isEnabled());
        // Editing a description, Del deletes a character.
        PageControl()->setCurrentWidget(ActivitiesTab());
        QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        // F2 opens the cell's editor, a QLineEdit inside the grid's viewport.
        Press(Qt::Key_F2);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // With the cursor at the start, Del removes the "A" of Alpha and no row is deleted.
        editor->setCursorPosition(0);
        Press(Qt::Key_Delete);
        Press(Qt::Key_Return);
        QCOMPARE(GridRows(), (QStringList{"lpha", "Beta", "Gamma"}));
    }

    void closingWithUnsavedDescriptionsAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<std::string>("catalogue");
        // Save writes the catalogue as the grid shows it: Beta gone and K3 renamed.
        QTest::newRow("save") << "Save" << true << std::string("K1|Alpha|\r\nK3|Gamma2|\r\n");
        QTest::newRow("discard") << "Discard" << true << Catalogue;
        QTest::newRow("cancel") << "Cancel" << false << Catalogue;
    }

    void closingWithUnsavedDescriptionsAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(std::string, catalogue);
        // With no question on deletion, the question at close is the only modal the helper meets.
        StartOnActivities("[Settings]\r\nConfirmDeleteActivity=0\r\n");
        QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        grid->setCurrentCell(2, 1);
        // Gamma is renamed and Beta deleted, two unsaved changes to the catalogue.
        Type(QStringLiteral("Gamma2")); // typing into a cell replaces its text
        Press(Qt::Key_Return);
        grid->setCurrentCell(1, 1);
        Press(Qt::Key_Delete);

        // The answer is given by clicking the button with that text.
        ModalHelper question([&](QWidget* modal) { ClickButton(modal, answer); });
        Press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(question.Ran());
        // Only Cancel leaves the window open.
        QCOMPARE(mainWindow->isVisible(), !closed);
        QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue);
        if (!closed)
            QCOMPARE(GridRows(), (QStringList{"Alpha", "Gamma2"}));
        // Hides the window that the Cancel row left open.
        mainWindow->hide();
    }

    void closingWithNothingUnsavedDoesNotAsk()
    {
        StartOnActivities("[Settings]\r\nConfirmDeleteActivity=0\r\n");
        Press(Qt::Key_Delete);
        Press(Qt::Key_Z, Qt::ControlModifier); // taken back: nothing left to save
        // For 2 seconds any modal is closed; none may appear.
        ModalHelper none([](QWidget* modal) { CloseModal(modal); }, 2000);
        Press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!none.Ran());
        QVERIFY(!mainWindow->isVisible());
    }

    // The report opens as a modal window, so its keys are pressed from inside its handler.
    void theReportIsCreatedExportedAndClosedFromTheKeyboard()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        // The spy on the button's clicked signal shows Ctrl+Shift+S goes through the Export
        // button.
        QSignalSpy exported(reportWindow->btnExport, &QPushButton::clicked);
        bool exportDialogSeen = false;
        ModalHelper report([&](QWidget* window) {
            QCOMPARE(window, static_cast<QWidget*>(reportWindow));
            // The export opens a second modal while the report is still open, caught by a helper
            // of its own.
            ModalHelper fileDialog([&](QWidget* dialog) {
                // The file dialog must be a window of its own, not the report window again.
                exportDialogSeen = dialog != reportWindow;
                CloseModal(dialog);
            });
            Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(fileDialog.Ran());
            // Esc closes the report, which ends its modal run.
            Press(Qt::Key_Escape);
        });
        Press(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(report.Ran());
        QCOMPARE(exported.count(), 1);
        QVERIFY(exportDialogSeen);
        QVERIFY(!reportWindow->isVisible());
    }

    void theShortcutsListNamesEveryShortcut()
    {
        QVERIFY(StartMainWindow());
        QString text;
        ModalHelper list([&](QWidget* box) {
            text = Box(box)->text();
            Press(Qt::Key_Escape);
        });
        Press(Qt::Key_F1);
        QVERIFY(list.Ran());
        // Ctrl+Tab is no menu command, yet the list must name it too, for the tab character in the
        // note.
        for (const char* key : {"Ctrl+S", "Ctrl+Q", "Ctrl+N", "Space", "Esc", "Ctrl+E", "Del", "Ctrl+Z", "Ctrl+Shift+Z",
                                "Ctrl+R", "F1", "Ctrl+Tab"})
            QVERIFY2(text.contains(QLatin1String(key)), key);
    }

    void anEmptyProgramShowsHints()
    {
        // No day files are written, so the program starts without any activity.
        QVERIFY(StartRegisterPage());
        DayListView* list = DayList();
        QCOMPARE(list->PlaceholderText(),
                 QStringLiteral("No activities yet: press Ctrl+N or right-click here to add one"));
        QCOMPARE(DayListRowCount(), 0);
        // Drawn by the view: the empty list looks different without it.
        const QImage withHint = list->viewport()->grab().toImage();
        list->SetPlaceholderText(QString());
        QVERIFY(list->viewport()->grab().toImage() != withHint);
        // The greeting of the note box is no text of its own.
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QString());
        // The greeting is only a placeholder, so the note itself stays empty.
        QVERIFY(RegisterTab()->mNote->placeholderText().startsWith(QStringLiteral("Thanks for using Tallymar!")));

        // The dialog opens with the focus in its field, so the typed name goes there and Return
        // adds the activity.
        ModalHelper add([](QWidget*) {
            Type(QStringLiteral("Mail"));
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(add.Ran());
        // The hint gave way to the first row.
        QCOMPARE(DayListRowCount(), 1);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
