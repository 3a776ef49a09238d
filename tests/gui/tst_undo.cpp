// Undo and redo: a day registered, corrected, taken back and made again from the keyboard alone, and every kind of
// change taken back to the very bytes its files held before.
#include <QtTest>

#include <QAccessible>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "forms/EditTimeDialog.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/MaskEdit.h"
#include "forms/widgets/SettingsTimer.h"
#include "forms/widgets/StatusBar.h"
#include "platform/Clock.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/Keyboard.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

using Step = std::function<void()>;
// Registering the std::function type lets QTest::addColumn<Step> and QFETCH carry lambdas as data
// columns, so each data row can hold a change and its matching save.
Q_DECLARE_METATYPE(Step)

namespace {

// Undo goes through the Ctrl+Z key press and not through the undo stack itself, so these tests
// also cover the window's shortcut binding.
void Undo()
{
    Press(Qt::Key_Z, Qt::ControlModifier);
}

// Redo is the Ctrl+Shift+Z key press.
void Redo()
{
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Ctrl+E, the new time typed from the field's first position, Return.
bool CorrectTime(const QString& keys)
{
    // The helper is armed before Ctrl+E because the dialog is modal and the press does not return
    // until it closes. Inside it, the keys go into the time field and Return confirms the new
    // time.
    ModalHelper dialog([&](QWidget*) {
        Type(keys);
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::ControlModifier);
    // Ran() is false when no dialog came up, for instance when Ctrl+E did nothing.
    return dialog.Ran();
}

QString Files(const TestEnvironment& env)
{
    // Both files go into one string, split by a "--" line, so one comparison covers the catalogue
    // and the day records together.
    return QString::fromStdString(env.ReadFile("TYDESC.DAT") + "\n--\n" + env.ReadFile("TYUSER.DAT"));
}

} // namespace

class TestUndo : public GuiTest
{
    Q_OBJECT
private slots:
    // The whole session uses key presses only: timing, switching rows, a note, stop and start, a
    // time correction, then undo and redo.
    void aDayRegisteredCorrectedUndoneAndRedoneWithoutTheMouse()
    {
        // Mail starts with 600 s on the day and Phone with none.
        const std::vector<DayRecord> records{{"Mail", 600}, {"Phone", 0}};
        WriteDayFiles(*env, records);
        const std::string mail = KeyOf(records, "Mail");
        const std::string phone = KeyOf(records, "Phone");
        QVERIFY(StartRegisterPage());
        // Alt+S puts focus on the day picker, and the Tab that follows must land on the activity
        // list.
        Press(Qt::Key_S, Qt::AltModifier); // the day picker
        Press(Qt::Key_Tab);
        QCOMPARE(KeyTarget(), RegisterTab()->lvAct);

        Press(Qt::Key_Space); // the first row starts
        QVERIFY(IsRowRunning(RowOf("Mail")));
        // One tick adds 10 s to the running row. Mail goes from 600 to 610, then two ticks on
        // Phone give it 20.
        WindowTimer("tmrBusy")->Fire();
        Press(Qt::Key_Down); // the next row takes over
        QVERIFY(IsRowRunning(RowOf("Phone")));
        WindowTimer("tmrBusy")->Fire();
        WindowTimer("tmrBusy")->Fire();
        QCOMPARE(RecordSeconds(TestToday, mail), 610.0);
        QCOMPARE(RecordSeconds(TestToday, phone), 20.0);

        Press(Qt::Key_Tab);
        Type(QStringLiteral("call Ann"));
        // The note is committed when focus leaves the box, not while it is being typed.
        Press(Qt::Key_Tab); // leaving the box takes the note
        QCOMPARE(RecordNote(TestToday, phone), std::string("call Ann"));
        // Two Backtabs go back past the note box to the list, so the next Space acts on the list.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(KeyTarget(), RegisterTab()->lvAct);

        Press(Qt::Key_Space); // stops
        QVERIFY(!IsRowRunning(RowOf("Phone")));
        // This tick comes while nothing runs. The undo further down brings Phone back to 20 s, not
        // 30, which shows it added nothing.
        WindowTimer("tmrBusy")->Fire();
        Press(Qt::Key_Return); // starts again
        QVERIFY(IsRowRunning(RowOf("Phone")));
        // Typing " 13000" over the field from its first position gives 1:30:00, which is 5400 s.
        // The day total is then 5400 + 610 = 6010 s, shown as 01:40:10.
        QVERIFY(CorrectTime(QStringLiteral(" 13000")));
        QCOMPARE(RecordSeconds(TestToday, phone), 5400.0);
        QCOMPARE(RowOf("Phone")->text(1), QStringLiteral("1:30:00"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("01:40:10"));
        // These bytes are kept so that redo can be checked against them byte for byte.
        const std::string corrected = env->ReadFile("TYUSER.DAT");
        Press(Qt::Key_Escape); // stops timing
        QVERIFY(!IsRowRunning(RowOf("Phone")));

        Undo(); // the correction
        QCOMPARE(RecordSeconds(TestToday, phone), 20.0);
        QCOMPARE(RowOf("Phone")->text(1), QStringLiteral("0:00:20"));
        // After the undo the total is 610 + 20 = 630 s, shown as 00:10:30.
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:10:30"));
        QVERIFY(env->ReadFile("TYUSER.DAT") != corrected);
        Redo();
        QCOMPARE(RecordSeconds(TestToday, phone), 5400.0);
        QCOMPARE(env->ReadFile("TYUSER.DAT"), corrected);
        Undo();
        // Only two undos empty the stack: the correction and the note. The starts, the stops and
        // the ticks put no step on it.
        Undo(); // the note
        QCOMPARE(RecordNote(TestToday, phone), std::string());
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QString());
        QVERIFY(!WindowUndoStack()->canUndo());
        Redo();
        QCOMPARE(RecordNote(TestToday, phone), std::string("call Ann"));
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QStringLiteral("call Ann"));
    }

    // Each row pairs a change with how it reaches the disk. Day records are written when the
    // tmrSaveData timer fires, and descriptions are written with Ctrl+S.
    void undoRestoresTheFilesByteForByte_data()
    {
        QTest::addColumn<Step>("change");
        QTest::addColumn<Step>("save");
        const Step saveTick = [] { WindowTimer("tmrSaveData")->Fire(); };
        const Step saveDescriptions = [] { Press(Qt::Key_S, Qt::ControlModifier); };

        QTest::newRow("time correction") << Step([] {
            DayList()->setFocus();
            // Space on the focused list starts its current row, and Ctrl+E then corrects that
            // row's time.
            Press(Qt::Key_Space);
            // "235959" sets the time to 23:59:59.
            QVERIFY(CorrectTime(QStringLiteral("235959")));
        }) << saveTick;
        QTest::newRow("note change") << Step([] {
            DayList()->setFocus();
            Press(Qt::Key_Space);
            Press(Qt::Key_Tab);
            Type(QStringLiteral("more"));
            Press(Qt::Key_Tab);
        }) << saveTick;
        QTest::newRow("new activity") << Step([] {
            ModalHelper add([](QWidget*) {
                Type(QStringLiteral("Review"));
                Press(Qt::Key_Return);
            });
            Press(Qt::Key_N, Qt::ControlModifier);
            QVERIFY(add.Ran());
        }) << saveTick;
        QTest::newRow("description edit, saved") << Step([] {
            PageControl()->setCurrentWidget(ActivitiesTab());
            ActivitiesTab()->strgrdActDesc->setFocus();
            ActivitiesTab()->strgrdActDesc->setCurrentCell(0, 1);
            Type(QStringLiteral("Post"));
            Press(Qt::Key_Return);
            Press(Qt::Key_S, Qt::ControlModifier);
        }) << saveDescriptions;
        QTest::newRow("deletion, saved") << Step([] {
            PageControl()->setCurrentWidget(ActivitiesTab());
            ActivitiesTab()->strgrdActDesc->setFocus();
            ActivitiesTab()->strgrdActDesc->setCurrentCell(0, 1);
            // The deletion asks for confirmation first, and the helper answers Yes so the row
            // really goes.
            ModalHelper yes([](QWidget* box) { ClickButton(box, QStringLiteral("Yes")); });
            Press(Qt::Key_Delete);
            QVERIFY(yes.Ran());
            Press(Qt::Key_S, Qt::ControlModifier);
        }) << saveDescriptions;
    }

    void undoRestoresTheFilesByteForByte()
    {
        QFETCH(Step, change);
        QFETCH(Step, save);
        // "Old" is on the day before, so the files hold a record the shown day does not, and the
        // byte comparison covers it too.
        WriteDayFiles(*env, {{"Mail", 600, "to Ann"}, {"Phone", 0}, {"Old", 60, "", TestToday - 1}});
        QVERIFY(StartRegisterPage());
        // The first save happens before the snapshot, so "before" holds the files as the program
        // writes them, not as the fixture wrote them.
        WindowTimer("tmrSaveData")->Fire();
        const QString before = Files(*env);

        change();
        save();
        const QString after = Files(*env);
        // This guards against a change that never reached the files, which would make every later
        // comparison pass for nothing.
        QVERIFY(after != before);
        Undo();
        save();
        QCOMPARE(Files(*env), before);
        Redo();
        save();
        QCOMPARE(Files(*env), after);
        // A second undo after the redo checks that the redo left nothing behind that changes how
        // the step is taken back.
        Undo();
        save();
        QCOMPARE(Files(*env), before);
    }

    void undoingANewActivityKeepsTheTimeItGained()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        ModalHelper add([](QWidget*) {
            Type(QStringLiteral("Review"));
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(add.Ran());
        // The new activity is the last entry in the catalogue, and its key is kept to read its
        // record after it leaves the catalogue.
        const std::string key = ActDescList.back().ActNum;
        DayList()->setFocus();
        // Only selecting the row comes before the tick, yet the row gains 10 s. So selecting a row
        // here also starts its timing.
        SetCurrentRow(RowOf("Review"));
        WindowTimer("tmrBusy")->Fire();

        // Undo takes the activity out of the catalogue and stops its timing. Its row stays as an
        // unknown activity, and its record keeps the 10 s.
        Undo();
        // Out of the catalogue, no longer timed, but its ten seconds stay on the day.
        QCOMPARE(ActDescList.size(), 1u);
        QCOMPARE(RecordSeconds(TestToday, key), 10.0);
        QVERIFY(!IsRowRunning(RowOf("<Unknown (probably deleted) activity>")));
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Stopped at:"));
        Redo();
        QCOMPARE(ActDescList.size(), 2u);
        QVERIFY(RowOf("Review"));
        // Redo gives back the catalogue entry without touching the record: still 10 s, neither
        // reset nor counted twice.
        QCOMPARE(RecordSeconds(TestToday, key), 10.0);
    }

    void aDescriptionEditIsOneStepAndADeletionComesBackInItsPlace()
    {
        WriteDayFiles(*env, {{"Alpha", 0}, {"Beta", 0}, {"Gamma", 0}});
        // ConfirmDeleteActivity=0 turns off the question, which is why no helper answers a box
        // here.
        env->WriteFile("TY.ini", "[Settings]\r\nConfirmDeleteActivity=0\r\n");
        QVERIFY(StartMainWindow(QStringLiteral("tbshtActivities")));
        QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        const auto descriptions = [grid] {
            QStringList rows;
            for (int row = 0; row < grid->rowCount(); ++row)
                rows << grid->item(row, 1)->text();
            return rows;
        };
        grid->setFocus();
        // Row 1, column 1 is Beta's description, and the typed letters replace it with "Bravo".
        grid->setCurrentCell(1, 1);
        Type(QStringLiteral("Bravo"));
        Press(Qt::Key_Return);
        grid->setCurrentCell(0, 1);
        Press(Qt::Key_Delete);
        QCOMPARE(descriptions(), (QStringList{"Bravo", "Gamma"}));

        // The first undo takes back the deletion, and "Alpha" comes back at row 0, not at the end.
        Undo();
        QCOMPARE(descriptions(), (QStringList{"Alpha", "Bravo", "Gamma"}));
        Undo(); // all five letters at once
        QCOMPARE(descriptions(), (QStringList{"Alpha", "Beta", "Gamma"}));
        // With both steps undone the page reports no unsaved descriptions, and the redos bring
        // that flag back.
        QVERIFY(!ActivitiesTab()->HasUnsavedDescriptions());
        Redo();
        Redo();
        QCOMPARE(descriptions(), (QStringList{"Bravo", "Gamma"}));
        QVERIFY(ActivitiesTab()->HasUnsavedDescriptions());
        // The undo action's caption names the step on top of the stack, with the description in
        // curly quotes.
        QCOMPARE(WindowAction("actUndo")->text(), QStringLiteral("&Undo deletion of \u201cAlpha\u201d"));
    }

    void theRunningRowAndTheLightSayTheirState()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QAccessibleInterface* light = QAccessible::queryAccessibleInterface(WindowStatusBar());
        QVERIFY(light);
        QCOMPARE(light->text(QAccessible::Description), QStringLiteral("not started"));
        // The clock is set to 09:14 on the test day: 9 × 60 + 14 = 554 minutes, or 554/1440 of a
        // day.
        Clock::Pin(TestToday + (9 * 60 + 14) / 1440.0);
        DayList()->setFocus();
        Press(Qt::Key_Space);
        QCOMPARE(light->text(QAccessible::Description), QStringLiteral("running since 09:14"));
        QCOMPARE(RowOf("Mail")->data(0, Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("running since 09:14"));
        Clock::Pin(TestToday + (9 * 60 + 20) / 1440.0);
        Press(Qt::Key_Escape);
        QCOMPARE(light->text(QAccessible::Description), QStringLiteral("stopped at 09:20"));
        // Once stopped, the row's accessible description is empty again, while the status light
        // keeps the stop time.
        QCOMPARE(RowOf("Mail")->data(0, Qt::AccessibleDescriptionRole).toString(), QString());
    }

    void aStepWhoseSaveFailsStaysWhereItWas()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        DayList()->setFocus();
        Press(Qt::Key_Space);
        QVERIFY(CorrectTime(QStringLiteral(" 13000")));
        Press(Qt::Key_Escape);
        // K1 is Mail's key, the only record, now at 1:30:00 after the correction.
        QCOMPARE(RecordSeconds(TestToday, "K1"), 5400.0);
        // A folder where the day record file should be makes every save of it fail.
        QVERIFY(QFile::remove(env->Folder() + "/TYUSER.DAT"));
        QVERIFY(QDir(env->Folder()).mkdir("TYUSER.DAT"));
        {
            // The failed save of the undo must show an error box starting with "Cannot write", and
            // the helper closes it with OK.
            ModalHelper errorBox([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            Undo();
            QVERIFY(errorBox.Ran());
            QVERIFY2(errorBox.SeenText().startsWith("Cannot write"), qPrintable(errorBox.SeenText()));
        }
        QCOMPARE(RecordSeconds(TestToday, "K1"), 5400.0);
        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("1:30:00"));
        // Index 1 means the correction is still done: the failed undo moved neither the stack, nor
        // the record, nor the row text.
        QCOMPARE(WindowUndoStack()->index(), 1);

        QVERIFY(QDir(env->Folder()).rmdir("TYUSER.DAT"));
        // With the folder gone, the same undo now works: the stack index drops to 0 and Mail is
        // back at 600 s.
        Undo();
        QCOMPARE(RecordSeconds(TestToday, "K1"), 600.0);
        QCOMPARE(WindowUndoStack()->index(), 0);
        // 0.00694444444444444 is 600/86400, the 600 s written as a fraction of a day.
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|K1|0.00694444444444444||\r\n"));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
