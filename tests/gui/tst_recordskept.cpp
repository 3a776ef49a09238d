// What the user recorded reaches the data files whatever way the program is left, and text from the files goes
// back into them byte for byte.
#include <QDateTimeEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>
#include <unistd.h>

#include "forms/FileText.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/DatePicker.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

void ClickInto(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Selects the row, clicks into the note box and types after the note it shows.
void TypeNoteFor(const QString& caption, const QString& text)
{
    ClickRow(RowOf(caption));
    ClickInto(RegisterTab()->mNote->viewport());
    QTest::keyClick(RegisterTab()->mNote, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(RegisterTab()->mNote, text);
}

// Closes the main window with its close box.
void CloseMainWindow()
{
    QVERIFY(mainWindow->close());
}

// Presses Return in every modal window that opens while it lives, as a user who only ever confirms does, and keeps
// their texts. After a few boxes it closes them instead, so that a box that keeps coming back cannot hang the test.
class ReturnToEveryBox : public QObject
{
public:
    ReturnToEveryBox()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            texts.append(box ? box->text() + QLatin1Char(' ') + box->informativeText() : modal->windowTitle());
            if (texts.size() > 6)
                modal->close();
            else
                QTest::keyClick(modal, Qt::Key_Return);
        });
        poll_.start(10);
    }

    QStringList texts;

private:
    QTimer poll_;
};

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
        QVERIFY(RegisterTab()->mNote->hasFocus());

        if (way == "close") {
            CloseMainWindow();
            QVERIFY(!mainWindow->isVisible());
        } else if (way == "save tick") {
            WindowTimer("tmrSaveData")->Fire();
        } else {
            SetPickerValue(RegisterTab()->calAct, TestToday + 1 + 10.0 / 24);
            WindowTimer("tmrSaveData")->Fire();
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
        WindowTimer("tmrBusy")->Fire();
        WindowTimer("tmrSaveData")->Fire();
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|K\xE9|0.00706018518518518|B\xFCro|\r\n"));

        // "Save descriptions" writes the catalogue as it was read.
        PageControl()->setCurrentWidget(ActivitiesTab());
        WindowAction("actSaveDesc")->trigger();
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

    void aDayRecordFileThatFailsToLoadLeavesTheCatalogueAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a time that is no number") << "file" << QByteArray("38000|K1|ten|note|\r\n");
        QTest::newRow("a cut last line") << "file" << QByteArray("38000|K1|0.006|note|\r\n38000|K2|0.0");
        QTest::newRow("a NUL byte in a day") << "file" << QByteArray("38000|K1|0|note|\r\n380\0000|K2|0||\r\n", 32);
        QTest::newRow("a blank line") << "file" << QByteArray("38000|K1|0|note|\r\n\r\n38000|K2|0||\r\n");
        QTest::newRow("a day beyond 32 bits") << "file" << QByteArray("99999999999|K1|0|note|\r\n");
        QTest::newRow("a folder") << "folder" << QByteArray();
        QTest::newRow("a dangling link") << "dangling link" << QByteArray();
        QTest::newRow("a link to itself") << "link loop" << QByteArray();
        QTest::newRow("a file that may not be read") << "unreadable" << QByteArray("38000|K1|0|note|\r\n");
    }

    // The load's error box comes, and then nothing asks to save descriptions that were never edited: pressing
    // Return to every box and closing leaves the catalogue byte for byte as it was.
    void aDayRecordFileThatFailsToLoadLeavesTheCatalogueAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        const std::string catalogue = "K1|Mail|\r\nK2|Phone|\r\n";
        env->WriteFile("TYDESC.DAT", catalogue);
        const QString dayFile = env->Folder() + "/TYUSER.DAT";
        if (kind == "file") {
            env->WriteFile("TYUSER.DAT", content.toStdString());
        } else if (kind == "folder") {
            QVERIFY(QDir(env->Folder()).mkdir("TYUSER.DAT"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(env->Folder() + "/gone.DAT", dayFile));
        } else if (kind == "link loop") {
            QVERIFY(::symlink("TYUSER.DAT", qPrintable(dayFile)) == 0);
        } else {
            if (::geteuid() == 0)
                QSKIP("the superuser reads every file");
            env->WriteFile("TYUSER.DAT", content.toStdString());
            QVERIFY(QFile::setPermissions(dayFile, QFileDevice::WriteOwner));
        }

        ReturnToEveryBox boxes;
        QVERIFY(StartRegisterPage());
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(!ActivitiesTab()->HasUnsavedDescriptions());
        // The grid was never filled: "Save descriptions" writes the catalogue as it was read, never an empty one.
        if (kind == "file") {
            PageControl()->setCurrentWidget(ActivitiesTab());
            WindowAction("actSaveDesc")->trigger();
            QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue);
        }
        mainWindow->close();
        QTRY_VERIFY(!mainWindow->isVisible());
        for (const QString& text : boxes.texts)
            QVERIFY2(!text.contains("not saved"), qPrintable(text));
        QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue);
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
