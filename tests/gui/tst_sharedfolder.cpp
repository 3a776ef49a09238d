// The data folder shared with another computer through a file-sync tool: what the other computer writes while the
// window is open shows in the window within two seconds, timing goes on on top of it, undo never takes it back,
// and what the merge found is told in one box.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>
#include <cstdio>

#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/WindowMergeFollower.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// Writes a data file as a file-sync tool does: the whole content into a temporary file, renamed over the old one.
bool SyncWrite(const TestEnvironment& env, const std::string& name, const std::string& content)
{
    env.WriteFile(".syncthing." + name + ".tmp", content);
    return std::rename(env.PathOf(".syncthing." + name + ".tmp").c_str(), env.PathOf(name).c_str()) == 0;
}

// The window follows the folder as the program's start wires it.
void FollowFolder()
{
    (new WindowMergeFollower(mainWindow))->Start();
}

// Selects the row, clicks into the note box and types a note after what it shows.
void TypeNoteFor(const QString& caption, const QString& text)
{
    ClickRow(RowOf(caption));
    QPlainTextEdit* memo = RegisterTab()->mNote;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(4, memo->viewport()->height() / 2));
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, text);
}

} // namespace

class TestSharedFolder : public GuiTest
{
    Q_OBJECT
private slots:
    void theOtherComputersWorkShowsWhileTheWindowIsOpen()
    {
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0}});
        QVERIFY(StartRegisterPage());
        FollowFolder();
        ClickRow(RowOf("Mail"));

        // The other computer timed Mail for half an hour, noted something for Phone and added an activity.
        QVERIFY(SyncWrite(*env, "TYDESC.DAT", "K1|Mail|\r\nK2|Phone|\r\nK3|Post|\r\n"));
        QVERIFY(SyncWrite(*env, "TYUSER.DAT", "38000|K1|0.0277777777777778||\r\n38000|K2|0|from the laptop|\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(RowOf("Mail")->text(1), QStringLiteral("0:40:00"), 2000);
        QCOMPARE(RowOf("Phone")->text(2), QStringLiteral("from the laptop"));
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("00:40:00"));
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Mail / 0:40:00"));
        QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), 3, 2000);
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("Post"));

        // Mail is still the running row, and its ticks add to the merged time.
        QVERIFY(SelectedRow() == RowOf("Mail"));
        WindowTimer("tmrBusy")->Fire();
        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("0:40:10"));
        WindowTimer("tmrSaveData")->Fire();
        QCOMPARE(env->ReadFile("TYUSER.DAT"),
                 std::string("38000|K1|0.0278935185185185||\r\n38000|K2|0|from the laptop|\r\n"));
        QVERIFY(mainWindow->close());
    }

    void anUnsavedDescriptionEditStaysWhileOtherRowsFollow()
    {
        WriteDayFiles(*env, {{"Mail", 0}, {"Phone", 0}});
        QVERIFY(StartRegisterPage());
        FollowFolder();
        QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        grid->item(0, 1)->setText(QStringLiteral("Mail and post"));

        QVERIFY(SyncWrite(*env, "TYDESC.DAT", "K1|Mail|\r\nK2|Phone calls|\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(grid->item(1, 1)->text(), QStringLiteral("Phone calls"), 2000);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Mail and post"));
        WindowAction("actSaveDesc")->trigger();
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("K1|Mail and post|\r\nK2|Phone calls|\r\n"));
        QVERIFY(mainWindow->close());
    }

    void undoNeverTakesBackTheOtherComputersWork()
    {
        WriteDayFiles(*env, {{"Mail", 600}, {"Phone", 0}});
        QVERIFY(StartRegisterPage());
        FollowFolder();
        TypeNoteFor(QStringLiteral("Mail"), QStringLiteral("mine"));
        TypeNoteFor(QStringLiteral("Phone"), QStringLiteral("call back"));
        WindowTimer("tmrSaveData")->Fire();
        QCOMPARE(WindowUndoStack()->count(), 2);

        // The other computer timed Mail for half an hour since.
        QVERIFY(SyncWrite(*env, "TYUSER.DAT", "38000|K1|0.0277777777777778|mine|\r\n38000|K2|0|call back|\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(RowOf("Mail")->text(1), QStringLiteral("0:40:00"), 2000);

        // Undo takes back the phone note; the mail note's step went with the merge, and the half hour stays.
        WindowAction("actUndo")->trigger();
        QCOMPARE(RecordNote(TestToday, "K2"), std::string());
        QVERIFY(!WindowUndoStack()->canUndo());
        WindowAction("actUndo")->trigger();
        QCOMPARE(RecordNote(TestToday, "K1"), std::string("mine"));
        QCOMPARE(RecordSeconds(TestToday, "K1"), 2400.0);
        QVERIFY(mainWindow->close());
    }

    void conflictCopiesAreTakenInAndToldInOneBox()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        const std::string syncthing = "TYUSER.sync-conflict-20261216-101500-ABCDEF1.DAT";
        const std::string nextcloud = "TYUSER (conflicted copy 2026-12-16 101500).DAT";
        env->WriteFile(syncthing, "38000|K1|0.00694444444444444||\r\n37999|K1|0.0104166666666667|copy one|\r\n");
        env->WriteFile(nextcloud, "37998|K1|0.0104166666666667|copy two|\r\n");
        QVERIFY(StartRegisterPage());
        {
            ModalHelper box([](QWidget* modal) { ClickButton(modal, QStringLiteral("OK")); });
            FollowFolder();
            QTRY_VERIFY(box.Ran());
            QVERIFY2(box.SeenText().contains(QString::fromStdString(syncthing)) &&
                         box.SeenText().contains(QString::fromStdString(nextcloud)),
                     qPrintable(box.SeenText()));
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(RecordNote(TestToday - 1, "K1"), std::string("copy one"));
        QCOMPARE(RecordNote(TestToday - 2, "K1"), std::string("copy two"));
        // Set aside out of the data files' names, never deleted.
        QVERIFY(!env->Exists(syncthing));
        QVERIFY(!env->Exists(nextcloud));
        QVERIFY(env->Exists("merged/" + syncthing));
        QVERIFY(env->Exists("merged/" + nextcloud));
        QVERIFY(mainWindow->close());
    }
};

QTEST_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
