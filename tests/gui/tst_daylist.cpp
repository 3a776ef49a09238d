// The day list: filling it for a day, its total, sorting by column and picking another day.
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTime>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "forms/ApplicationTitle.h"
#include "forms/DayListModel.h"
#include "forms/DayListView.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/RunningActivity.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/NumberText.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

// Lets a vector of DayRecord travel through a QTest data column, as the records column of the
// first data table needs.
Q_DECLARE_METATYPE(std::vector<DayRecord>)

class TestDayList : public GuiTest
{
    Q_OBJECT
private slots:
    void showsTheRecordsOfTheDayAndTheirTotal_data()
    {
        QTest::addColumn<std::vector<DayRecord>>("records");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("total");

        // An empty catalogue, so that the start-up seeds nothing into the empty day.
        QTest::newRow("a day without records") << std::vector<DayRecord>{{"Gone", 600, "", TestToday - 1, false}}
                                               << QStringList{} << QStringList{} << "00:00:00";
        // Mail is dated tomorrow and is left out. Admin and Phone sort by caption. The total is
        // 3600 + 90 = 3690 s, shown as 01:01:30. Rows show the hour without a leading zero, while
        // the total label pads it to two digits.
        QTest::newRow("other days left out, sorted by activity")
            << std::vector<DayRecord>{{"Phone", 90}, {"Mail", 600, "", TestToday + 1}, {"Admin", 3600}}
            << QStringList{"Admin", "Phone"} << QStringList{"1:00:00", "0:01:30"} << "01:01:30";
        // Gone carries false like the catalogue-less row above, and it shows as the
        // unknown-activity caption. That caption sorts before Mail, and its 60 s still add to the
        // total: 600 + 60 = 660 s, shown as 00:11:00.
        QTest::newRow("an activity missing from the catalogue still counts")
            << std::vector<DayRecord>{{"Mail", 600}, {"Gone", 60, "", TestToday, false}}
            << QStringList{"<Unknown (probably deleted) activity>", "Mail"} << QStringList{"0:01:00", "0:10:00"}
            << "00:11:00";
        // 20 h + 5 h gives a total of 25:00:00, so the total label does not wrap at 24 hours.
        QTest::newRow("25 hours show whole")
            << std::vector<DayRecord>{{"Build", 20 * 3600}, {"Test", 5 * 3600}} << QStringList{"Build", "Test"}
            << QStringList{"20:00:00", "5:00:00"} << "25:00:00";
    }

    // Writes the data row's records, starts the register page and reads column 1 of every shown
    // row in display order. The times therefore follow the same sort as the captions.
    void showsTheRecordsOfTheDayAndTheirTotal()
    {
        QFETCH(std::vector<DayRecord>, records);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, times);
        QFETCH(QString, total);
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());

        QCOMPARE(Captions(), captions);
        QStringList shownTimes;
        for (int i = 0; i < DayListRowCount(); ++i)
            shownTimes << RowAt(i).text(1);
        QCOMPARE(shownTimes, times);
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), total);
        // Starting the page leaves no row selected, whatever the records are.
        QVERIFY(!SelectedRow());
    }

    // A single Mail record with the note "to Ann" is enough to check the header texts, the fixed
    // width of the time column and what the row reports beyond the visible columns.
    void rowsShowTwoColumnsAndGiveTheirNoteAndKey()
    {
        const std::vector<DayRecord> records{{"Mail", 600, "to Ann"}};
        WriteDayFiles(*env, records);
        QVERIFY(StartRegisterPage());

        DayListView* list = DayList();
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Activity"));
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Time spent"));
        // The time column is 85 pixels wide.
        QCOMPARE(list->header()->sectionSize(1), 85);
        // The note and the key come with the row, not in columns of their own.
        QCOMPARE(list->model()->columnCount(), 2);
        ShownRow row = RowOf("Mail");
        QCOMPARE(row->text(2), QStringLiteral("to Ann"));
        // KeyOf looks up the key written for Mail, so the row's text(3) must match the key in the
        // files rather than a fixed value.
        QCOMPARE(row->text(3).toStdString(), KeyOf(records, "Mail"));
    }

    // Each row gives the column, the direction and the two texts for that column. expectedSign is
    // the sign Compare must return for row 1 against row 2.
    void comparesBySortColumnAndDirection_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("key1");
        QTest::addColumn<QString>("key2");
        QTest::addColumn<int>("expectedSign");

        // How two texts compare is the core's rule, tested there; here the window picks the column and direction.
        QTest::newRow("by the activity") << 0 << true << "alpha"
                                         << "Zeta" << -1;
        // The UTF-8 lead byte of the accented letter is above 'z', so a byte-wise compare puts it
        // after.
        QTest::newRow("accented letters after plain ones, as bytes") << 0 << true << "\u00E9"
                                                                     << "z" << 1;
        // Compared as text, '1' is below '9', so 10:00:00 sorts before 9:00:00 even though it is
        // longer.
        QTest::newRow("times as texts") << 1 << true << "10:00:00"
                                        << "9:00:00" << -1;
        QTest::newRow("by the note") << 2 << true << "b"
                                     << "a" << 1;
        QTest::newRow("by the key") << 3 << true << "K1"
                                    << "K2" << -1;
        QTest::newRow("descending turns it round") << 0 << false << "alpha"
                                                   << "Zeta" << 1;
    }

    // Writes the catalogue and record files by hand, so each column can hold any chosen text, then
    // asks the model to compare the two rows directly.
    void comparesBySortColumnAndDirection()
    {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(QString, key1);
        QFETCH(QString, key2);
        QFETCH(int, expectedSign);
        // The other columns sort the opposite way, so that comparing the wrong column shows: row 1 has "z", 9:00:00
        // and key "K9" where row 2 has "a", 10:00:00 and key "K0".
        QStringList caption{"z", "a"}, time{"9:00:00", "10:00:00"}, note{"z", "a"}, key{"K9", "K0"};
        // The array is indexed by the column number (caption, time, note, key, matching model
        // columns 0 to 3), so the chosen column's list gets key1 and key2.
        QStringList* texts[] = {&caption, &time, &note, &key};
        (*texts[column])[0] = key1;
        (*texts[column])[1] = key2;
        std::string catalogue;
        std::string records;
        for (int i = 0; i < 2; ++i) {
            // Turns the h:mm:ss text into whole seconds. For example, 10:00:00 gives 36000000 ms,
            // which is 36000 s.
            const int seconds = QTime::fromString(time[i], QStringLiteral("h:mm:ss")).msecsSinceStartOfDay() / 1000;
            // Each catalogue line is key|caption|, ended by CRLF.
            catalogue += key[i].toStdString() + "|" + caption[i].toStdString() + "|\r\n";
            // Each record line is day|key|time as a fraction of a day|note|. For example, 36000 s
            // is written as 36000 / 86400, about 0.4167.
            records += std::to_string(TestToday) + "|" + key[i].toStdString() + "|" +
                       FloatToStr(seconds / 86400.0, '.') + "|" + note[i].toStdString() + "|\r\n";
        }
        env->WriteFile("TYDESC.DAT", catalogue);
        env->WriteFile("TYUSER.DAT", records);
        // CreateForms loads the files just written, so the list shows exactly these two rows.
        CreateForms();

        const auto* rows = static_cast<const DayListModel*>(DayList()->model());
        // Rows are found by caption. When column 0 is under test, the captions are key1 and key2
        // themselves.
        const int row1 = RowOf(caption[0]).Index().row();
        const int row2 = RowOf(caption[1]).Index().row();
        const int result = rows->Compare(row1, row2, column, ascending);
        // Reduces Compare's result to -1, 0 or 1, so only its sign is checked.
        QCOMPARE((result > 0) - (result < 0), expectedSign);
    }

    // Three rows whose time texts sort differently from their durations: Apple is 0:30:00, Mail
    // 9:00:00 and Phone 10:00:00.
    void headerClicksSortAndTurnTheDirection()
    {
        WriteDayFiles(*env, {{"Mail", 9 * 3600}, {"Phone", 10 * 3600}, {"Apple", 1800}});
        QVERIFY(StartRegisterPage());
        const QStringList byActivity{"Apple", "Mail", "Phone"};
        const QStringList byTimeText{"Apple", "Phone", "Mail"}; // 0:30:00, 10:00:00, 9:00:00
        const QStringList byTimeTextDescending{"Mail", "Phone", "Apple"};
        QCOMPARE(Captions(), byActivity);

        const struct
        {
            int column;
            QStringList order;
        } clicks[] = {{0, byActivity}, {1, byTimeText}, {1, byTimeTextDescending}, {0, byActivity}, {1, byTimeText}};
        for (const auto& click : clicks) {
            ClickHeader(click.column);
            QCOMPARE(Captions(), click.order);
        }
    }

    // Mail is selected, which starts it running. The list is sorted descending by time and the
    // note has two lines. The date picker then moves to yesterday, whose three records are shown.
    void pickingADayKeepsTheSortColumnAndTheRunningState()
    {
        WriteDayFiles(*env, {{"Mail", 600},
                             {"Phone", 1200},
                             {"Admin", 60, "", TestToday - 1},
                             {"Build", 7200, "", TestToday - 1},
                             {"Call", 300, "", TestToday - 1}});
        QVERIFY(StartRegisterPage());
        ClickRow(RowOf("Mail"));
        ClickHeader(1);
        ClickHeader(1); // descending by time
        QPlainTextEdit* memo = RegisterTab()->mNote;
        memo->setFocus();
        QTest::keyClicks(memo, "first");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "second");
        const QString title = ApplicationTitle();

        // Changing the picker's date is enough to switch the shown day; no other step is needed.
        RegisterTab()->calAct->setDate(RegisterTab()->calAct->date().addDays(-1));

        // The time column is kept but the direction is back to ascending: 0:01:00, 0:05:00,
        // 2:00:00.
        QCOMPARE(Captions(), (QStringList{"Admin", "Call", "Build"})); // ascending by time text
        // Yesterday's total: 60 + 7200 + 300 = 7560 s, shown as 02:06:00.
        QCOMPARE(RegisterTab()->lblTotalTimeToday->text(), QStringLiteral("02:06:00"));
        QVERIFY(!SelectedRow());
        // Admin is not marked running, because the running activity is today's Mail.
        QVERIFY(!IsRowRunning(RowOf("Admin")));
        // After the switch the note's first line reads the text shown here and the typed second
        // line stays.
        QCOMPARE(memo->toPlainText(), QStringLiteral("Thanks for using Tallymar\nsecond"));
        QCOMPARE(ApplicationTitle(), title);
        QCOMPARE(RegisterTab()->lblStartStop->text(), QStringLiteral("Started at:"));
        QVERIFY(RegisterTab()->btnEditTime->isEnabled());
        // The title, the start label, the edit-time button and the timed activity all stay as they
        // were while another day is shown.
        QVERIFY(TimedActivity()->IsRunning());

        // The next click on the kept column turns it to descending.
        ClickHeader(1);
        QCOMPARE(Captions(), (QStringList{"Build", "Call", "Admin"}));
    }

    // Mail starts at 3595 s (0:59:55) and Phone at 3600 s (1:00:00), so one tick moves Mail past
    // Phone by time.
    void aRowStaysInPlaceWhenItsTimeChanges()
    {
        WriteDayFiles(*env, {{"Mail", 3595}, {"Phone", 3600}});
        QVERIFY(StartRegisterPage());
        ClickHeader(1);
        QCOMPARE(Captions(), (QStringList{"Mail", "Phone"})); // 0:59:55 before 1:00:00
        ClickRow(RowOf("Mail"));

        // One busy-timer tick adds 10 s to the running row: 0:59:55 becomes 1:00:05.
        WindowTimer("tmrBusy")->Fire();

        QCOMPARE(RowOf("Mail")->text(1), QStringLiteral("1:00:05"));
        // The list is not resorted on a tick, so Mail stays first even though its text now sorts
        // after 1:00:00.
        QCOMPARE(Captions(), (QStringList{"Mail", "Phone"}));
        QVERIFY(IsRowRunning(SelectedRow()));
        ClickHeader(1); // the next header click sorts descending, now by the new time
        QCOMPARE(Captions(), (QStringList{"Mail", "Phone"}));
        // The following click sorts ascending again, and Mail's 1:00:05 now places it after Phone.
        ClickHeader(1);
        QCOMPARE(Captions(), (QStringList{"Phone", "Mail"}));
    }
};

QTEST_MAIN(TestDayList)
#include "tst_daylist.moc"
