// The add-activity dialog: the key it makes, the description it keeps between openings and keeps storable, and a
// save that fails.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/AddActivityDialog.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/TDateTime.h"
#include "store/CatalogueFile.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

QLineEdit* DescriptionField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("edtNewActDesc"));
}

// Opens the dialog from the "Activities" page and lets `action` work in it.
bool InDialog(const std::function<void(QWidget*)>& action)
{
    // The helper must exist before the click that opens the dialog, so it is there to act when the
    // dialog shows.
    ModalHelper helper(action);
    QTest::mouseClick(ActivitiesTab()->btnAdd, Qt::LeftButton);
    return helper.Ran();
}

} // namespace

class TestAddActivity : public GuiTest
{
    Q_OBJECT
    void Start() { QVERIFY(StartMainWindow(QStringLiteral("tbshtActivities"))); }

private slots:
    void keyIsTheMomentOfSavingInTheUserFormats_data()
    {
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("longTime");
        QTest::addColumn<QString>("key");
        // On day 38000 at 13:05:07, "dd.mm.yyyy" and "hh:mm:ss" give 14.01.2004 13:05:07, while
        // "m/d/yy" with "h:mm AMPM" drops leading zeros and seconds and gives 1/14/04 1:05 PM.
        QTest::newRow("day first, 24 hours") << "dd.mm.yyyy"
                                             << "hh:mm:ss"
                                             << "14.01.2004 13:05:07";
        // Lower-case markers are upper-cased, as the catalogue's loader would: the key survives a restart.
        QTest::newRow("12 hours with a lower-case marker, no seconds") << "m/d/yy"
                                                                       << "h:mm AMPM"
                                                                       << "1/14/04 1:05 PM";
    }

    void keyIsTheMomentOfSavingInTheUserFormats()
    {
        QFETCH(QString, shortDate);
        QFETCH(QString, longTime);
        QFETCH(QString, key);
        // The formats and the am and pm strings are set before the window starts.
        UserFormats().ShortDateFormat = shortDate.toStdString();
        UserFormats().LongTimeFormat = longTime.toStdString();
        UserFormats().TimeAMString = "am";
        UserFormats().TimePMString = "pm";
        Start();

        QVERIFY(InDialog([](QWidget* dialog) {
            QTest::keyClicks(DescriptionField(dialog), QStringLiteral("Task"));
            Clock::Pin(38000 + EncodeTime(13, 5, 7)); // the dialog was opened earlier
            ClickButton(dialog, QStringLiteral("Save activity"));
        }));
        QCOMPARE(env->ReadFile("TYDESC.DAT"), key.toStdString() + "|Task|\r\n");
        const QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), key);
        // Reloading the catalogue must give back the same key text.
        LoadActDescs();
        QCOMPARE(QString::fromStdString(ActDescList.back().ActNum), key);
    }

    // Two activities saved within one second must not share a key: they would share one day record, and after
    // a restart only one of them would have a row.
    void activitiesAddedWithinOneSecondGetKeysOfTheirOwn()
    {
        UserFormats().ShortDateFormat = "dd.mm.yyyy";
        UserFormats().LongTimeFormat = "hh:mm:ss";
        // Both saves happen while the clock shows the same second, 13:05:07.
        Clock::Pin(38000 + EncodeTime(13, 5, 7));
        Start();
        for (const QString& description : {QStringLiteral("First"), QStringLiteral("Second")}) {
            QVERIFY(InDialog([&description](QWidget* dialog) {
                QLineEdit* field = DescriptionField(dialog);
                // The dialog keeps its last text between openings, so the field is cleared before
                // typing.
                field->clear();
                QTest::keyClicks(field, description);
                ClickButton(dialog, QStringLiteral("Save activity"));
            }));
        }
        // The second save's key is one second later, 13:05:08, so the two keys differ.
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("14.01.2004 13:05:07|First|\r\n"
                                                          "14.01.2004 13:05:08|Second|\r\n"));
        // Each activity gets a day list row of its own.
        QCOMPARE(DayListRowCount(), 2);
    }

    void descriptionIsKeptBetweenOpenings()
    {
        Start();
        QVERIFY(InDialog([](QWidget* dialog) {
            QTest::keyClicks(DescriptionField(dialog), QStringLiteral("Write the report"));
            CloseModal(dialog);
        }));
        // Closing adds nothing: no list entry, no file line and no day list row.
        QVERIFY(ActDescList.empty());
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string());
        QCOMPARE(DayListRowCount(), 0);

        QString shown;
        // Reopened, the dialog shows the text typed before closing and saves it unchanged.
        QVERIFY(InDialog([&shown](QWidget* dialog) {
            shown = DescriptionField(dialog)->text();
            ClickButton(dialog, QStringLiteral("Save activity"));
        }));
        QCOMPARE(shown, QStringLiteral("Write the report"));
        QCOMPARE(ActDescList.size(), std::size_t(1));
        QCOMPARE(ActDescList[0].Description, std::string("Write the report"));
    }

    void descriptionIsKeptStorable_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        // The separator "|" is stored as U+00A6 and a line break as one blank, CR LF counting as
        // one break, so "p\r\nq|" becomes "p q" followed by U+00A6.
        QTest::newRow("separator typed") << false << "a|b"
                                         << "a\u00a6b";
        QTest::newRow("line break pasted") << true << "x\ny"
                                           << "x y";
        QTest::newRow("CR LF and separator pasted") << true << "p\r\nq|"
                                                    << "p q\u00a6";
        // An empty description is saved as an empty field between the separators.
        QTest::newRow("empty text accepted") << false << ""
                                             << "";
    }

    void descriptionIsKeptStorable()
    {
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        Start();
        QString shown;
        QVERIFY(InDialog([&](QWidget* dialog) {
            QLineEdit* field = DescriptionField(dialog);
            field->clear();
            if (paste) {
                QGuiApplication::clipboard()->setText(input);
                field->paste();
            } else {
                QTest::keyClicks(field, input);
            }
            shown = field->text();
            ClickButton(dialog, QStringLiteral("Save activity"));
        }));
        QCOMPARE(shown, stored);
        // The key is the environment's pinned clock in its default formats.
        const std::string key = "01/14/2004 10:00:00";
        QCOMPARE(env->ReadFile("TYDESC.DAT"), key + "|" + stored.toStdString() + "|\r\n");
        QCOMPARE(ActivitiesTab()->strgrdActDesc->item(0, 1)->text(), stored);
        // The new activity becomes the day list's first row, captioned with the stored text.
        QCOMPARE(RowAt(0)->text(0), stored);
    }

    void failedSaveKeepsTheDialogOpenAndAddsNothing()
    {
        Start();
        // A folder where the catalogue file should be cannot be written, not even by the superuser.
        const std::string catalogue = env->PathOf("TYDESC.DAT");
        // The file exists after start, so unlink must succeed before a folder takes its name.
        QCOMPARE(::unlink(catalogue.c_str()), 0);
        QCOMPARE(::mkdir(catalogue.c_str(), 0700), 0);

        QString error;
        bool openAfterFailure = false;
        // Each starts at a value unlike the expected one, so a callback that never sets it fails
        // the checks.
        std::size_t entriesAfterFailure = 99;
        int rowsAfterFailure = -1;
        QVERIFY(InDialog([&](QWidget* dialog) {
            QTest::keyClicks(DescriptionField(dialog), QStringLiteral("Task"));
            // The error box is a second modal inside the dialog; its helper records title and text
            // and closes it with OK.
            ModalHelper errorBox([&](QWidget* box) {
                error = box->windowTitle() + ": " + qobject_cast<QMessageBox*>(box)->text();
                ClickButton(box, QStringLiteral("OK"));
            });
            ClickButton(dialog, QStringLiteral("Save activity"));
            // These are read while the dialog is still running, between the failed save and the
            // next one.
            openAfterFailure = dialog->isVisible();
            entriesAfterFailure = ActDescList.size();
            rowsAfterFailure = DayListRowCount() + ActivitiesTab()->strgrdActDesc->rowCount();
            ::rmdir(catalogue.c_str());
            ClickButton(dialog, QStringLiteral("Save activity"));
        }));
        QVERIFY2(!error.isEmpty(), "no error box");
        QVERIFY(openAfterFailure);
        QCOMPARE(entriesAfterFailure, std::size_t(0));
        QCOMPARE(rowsAfterFailure, 0);
        // Pressing "Save activity" again adds the activity once.
        QCOMPARE(ActDescList.size(), std::size_t(1));
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("01/14/2004 10:00:00|Task|\r\n"));
        QCOMPARE(DayListRowCount(), 1);
    }
};

QTEST_MAIN(TestAddActivity)
#include "tst_addactivity.moc"
