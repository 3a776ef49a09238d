// Notes: what the user types into the memo goes to the selected activity's record when the memo is left.
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// Presses 4 pixels in from the left edge at half the height, so the click lands inside even a
// narrow widget and moves focus as a user's click would. Callers pass the memo's viewport because
// that child of a QPlainTextEdit is what takes mouse presses.
void ClickInto(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Leaves the memo for the date picker, which changes nothing else.
void LeaveMemo()
{
    // The memo writes its note only when focus leaves it, so the check below proves the leaving
    // really happened before any result is read.
    ClickInto(RegisterTab()->calAct);
    QVERIFY(RegisterTab()->calAct->hasFocus());
}

// Types into the memo: a line break is the Enter key.
void TypeIntoMemo(const QString& text)
{
    QPlainTextEdit* memo = RegisterTab()->mNote;
    // "abc\ndef" splits into "abc" and "def". An empty text gives one empty line, so nothing at
    // all is typed.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes before every line but the first, so "abc\ndef" becomes abc, Return, def, and
        // no Return follows the last line.
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines[i]);
    }
}

} // namespace

// Each test writes the day files, starts on the register page, selects a row and works the memo
// with real clicks and keys, then checks both the row's note column and the stored record.
class TestNotes : public GuiTest
{
    Q_OBJECT
private slots:
    void aNoteGoesToTheRowItWasTypedFor()
    {
        // Both rows carry a note, so the memo's content shows which record it is bound to at each
        // step.
        const std::vector<DayRecord> records{{"Mail", 600, "old"}, {"Phone", 1200, "call back"}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        // Selecting Mail loads its note into the memo.
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QStringLiteral("old"));
        ClickInto(RegisterTab()->mNote->viewport());
        // Ctrl+A selects all of "old", so the typed text replaces it instead of following it.
        QTest::keyClick(RegisterTab()->mNote, Qt::Key_A, Qt::ControlModifier);
        TypeIntoMemo("to Ann");

        // Clicking another row is what takes focus from the memo here. The checks below show the
        // note still went to Mail, though Phone is selected by the time the memo is left.
        ClickRow(RowOf("Phone"));

        // Column 2 of the row shows the note.
        QCOMPARE(RowOf("Mail")->text(2), QStringLiteral("to Ann"));
        QCOMPARE(RecordNote(TestToday, KeyOf(records, "Mail")), "to Ann");
        QCOMPARE(RecordNote(TestToday, KeyOf(records, "Phone")), "call back");
        // After the switch the memo shows Phone's own note, untouched.
        QCOMPARE(RegisterTab()->mNote->toPlainText(), QStringLiteral("call back"));
        // The same click that stored Mail's note still starts timing Phone.
        QVERIFY(IsRowRunning(RowOf("Phone")));
    }

    // Each row gives what is typed, what is pasted after it, and the one-line note expected. Line
    // breaks vanish and '|' turns into the broken bar U+00A6, because '|' separates the fields of
    // a line in the day files.
    void theMemoBecomesAOneLineNote_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("note");

        QTest::newRow("two lines are joined") << "abc\ndef"
                                              << ""
                                              << "abcdef";
        QTest::newRow("an emptied memo") << ""
                                         << ""
                                         << "";
        QTest::newRow("a separator typed") << "a|b"
                                           << ""
                                           << "a\u00A6b";
        // "x|y\r\nz\n" loses its CR LF and its trailing LF, and its '|' becomes U+00A6, which
        // leaves "x¦yz".
        QTest::newRow("lines and a separator pasted") << ""
                                                      << "x|y\r\nz\n"
                                                      << "x\u00A6yz";
    }

    void theMemoBecomesAOneLineNote()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, note);
        const std::vector<DayRecord> records{{"Mail", 600, "old"}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        ClickInto(RegisterTab()->mNote->viewport());
        // Ctrl+A and then Delete empty the memo first, so the "an emptied memo" row stores an
        // empty note where "old" was.
        QTest::keyClick(RegisterTab()->mNote, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(RegisterTab()->mNote, Qt::Key_Delete);
        TypeIntoMemo(typed);
        // The paste goes through the clipboard and Ctrl+V, so the line breaks arrive in one
        // insertion rather than as Return keys.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(RegisterTab()->mNote, Qt::Key_V, Qt::ControlModifier);
        }

        LeaveMemo();

        QCOMPARE(RowOf("Mail")->text(2), note);
        // The record must hold the same text as the row.
        QCOMPARE(QString::fromStdString(RecordNote(TestToday, KeyOf(records, "Mail"))), note);
    }

    // One row leaves the memo without typing. The other types after the date has moved, when no
    // row is selected.
    void leavingTheMemoStoresNothing_data()
    {
        QTest::addColumn<bool>("typeSomething");
        QTest::addColumn<bool>("pickAnotherDay");

        QTest::newRow("an unchanged memo") << false << false;
        QTest::newRow("no row selected after picking a day") << true << true;
    }

    void leavingTheMemoStoresNothing()
    {
        QFETCH(bool, typeSomething);
        QFETCH(bool, pickAnotherDay);
        // Phone lies on the day before with an empty note, so a write made after going back a day
        // would show in its record.
        const std::vector<DayRecord> records{{"Mail", 600, "old"}, {"Phone", 1200, "", TestToday - 1}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        // The record now differs from the row, so that a write from the memo would show.
        UpdateInfo(TestToday, KeyOf(records, "Mail"), "kept", 600 / 86400.0);
        if (pickAnotherDay)
            RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));
        ClickInto(RegisterTab()->mNote->viewport());
        if (typeSomething)
            TypeIntoMemo("typed");

        LeaveMemo();

        // Mail still holds "kept", which was set straight into the record, and yesterday's Phone
        // record is still empty.
        QCOMPARE(RecordNote(TestToday, KeyOf(records, "Mail")), "kept");
        QCOMPARE(RecordNote(TestToday - 1, KeyOf(records, "Phone")), "");
    }
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
