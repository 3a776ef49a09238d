// What the user recorded reaches the data files whatever way the program is left, and text from the files goes
// back into them byte for byte.
#include <QDateTimeEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"

namespace {

void ClickInto(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Selects the row, clicks into the note box and types after the note it shows.
void TypeNoteFor(const QString& caption, const QString& text)
{
    ClickRow(RowOf(caption));
    ClickInto(mainWindow->tbshtRegister->mNote->viewport());
    QTest::keyClick(mainWindow->tbshtRegister->mNote, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(mainWindow->tbshtRegister->mNote, text);
}

// Closes the main window with its close box.
void CloseMainWindow()
{
    QVERIFY(mainWindow->close());
}

} // namespace

class TestRecordsKept : public GuiTest
{
    Q_OBJECT
private slots:
    void aNoteTypedIsTakenAlongByEveryWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("closing the window") << "close";
        QTest::newRow("the save timer") << "save tick";
        QTest::newRow("picking another day") << "day pick";
    }

    void aNoteTypedIsTakenAlongByEveryWayOut()
    {
        QFETCH(QString, way);
        const std::vector<DayRecord> records{{"Mail", 600, "old"}, {"Phone", 0}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());
        TypeNoteFor(QStringLiteral("Mail"), QStringLiteral(" and new"));
        QVERIFY(mainWindow->tbshtRegister->mNote->hasFocus());

        if (way == "close") {
            CloseMainWindow();
            QVERIFY(!mainWindow->isVisible());
        } else if (way == "save tick") {
            mainWindow->tmrSaveDataTimer();
        } else {
            mainWindow->SetPickerValue(mainWindow->tbshtRegister->calAct, TestToday + 1 + 10.0 / 24);
            mainWindow->tmrSaveDataTimer();
        }
        QCOMPARE(env->ReadFile("TYUSER.DAT").find("38000|K1|0.00694444444444444|old and new|\r\n"), 0u);
    }

    void textThatIsNotUtf8GoesBackByteForByte()
    {
        // A key and a note written under another code page: timing the row keeps both and records its time.
        env->WriteFile("TYDESC.DAT", "K\xE9|B\xFCro|\r\n");
        env->WriteFile("TYUSER.DAT", "38000|K\xE9|0.00694444444444444|B\xFCro|\r\n");
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf(TextOfBytes("B\xFCro")));
        mainWindow->tmrBusyTimer();
        mainWindow->tmrSaveDataTimer();
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|K\xE9|0.00706018518518518|B\xFCro|\r\n"));

        // "Save descriptions" writes the catalogue as it was read.
        mainWindow->pgcntrlTY->setCurrentWidget(mainWindow->tbshtActivities);
        mainWindow->actSaveDesc->trigger();
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("K\xE9|B\xFCro|\r\n"));
        QCOMPARE(RowOf(TextOfBytes("B\xFCro"))->text(1), QStringLiteral("0:10:10"));
        CloseMainWindow();
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|K\xE9|0.00706018518518518|B\xFCro|\r\n"));
    }

    void aCatalogueThatFailsToLoadLeavesTheDayRecordsLoadedAndSaved()
    {
        const std::string dayRecords = "38000|K1|0.00694444444444444|a note|\r\n";
        env->WriteFile("TYDESC.DAT", "K1|Mail|\r\n\r\n");
        env->WriteFile("TYUSER.DAT", dayRecords);
        {
            ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            QVERIFY(StartRegisterPage());
            QTRY_VERIFY(helper.Ran());
            QCOMPARE(helper.SeenText(), QStringLiteral("List index out of bounds (0) in TYDESC.DAT, line 2."));
        }
        QCOMPARE(DayListRowCount(), 1);
        CloseMainWindow();
        QCOMPARE(env->ReadFile("TYUSER.DAT"), dayRecords);
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("K1|Mail|\r\n"));
    }

    void aFailedSaveAtCloseOffersRetryQuitAndCancel()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        // A folder where the day record file should be makes every save of it fail.
        QFile::remove(env->Folder() + "/TYUSER.DAT");
        QVERIFY(QDir(env->Folder()).mkdir("TYUSER.DAT"));
        {
            ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("Cancel")); });
            QVERIFY(!mainWindow->close());
            QVERIFY(helper.Ran());
            QVERIFY(helper.SeenText().startsWith("Cannot write"));
        }
        QVERIFY(mainWindow->isVisible());
        {
            ModalHelper helper([this](QWidget* box) {
                QDir(env->Folder()).rmdir("TYUSER.DAT");
                ClickButton(box, QStringLiteral("Retry"));
            });
            QVERIFY(mainWindow->close());
            QVERIFY(helper.Ran());
        }
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|K1|0.00694444444444444||\r\n"));
    }

    void quittingWithoutSavingClosesTheWindow()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        QVERIFY(StartRegisterPage());
        QFile::remove(env->Folder() + "/TYUSER.DAT");
        QVERIFY(QDir(env->Folder()).mkdir("TYUSER.DAT"));
        ModalHelper helper([](QWidget* box) {
            QVERIFY(static_cast<QMessageBox*>(box)->informativeText().contains("are lost"));
            ClickButton(box, QStringLiteral("Quit without saving"));
        });
        QVERIFY(mainWindow->close());
        QVERIFY(helper.Ran());
    }
};

QTEST_MAIN(TestRecordsKept)
#include "tst_recordskept.moc"
