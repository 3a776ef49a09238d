// The main window's start-up and shut-down: the settings file applied to the window, the timers and the settings
// fields, the store loaded with those fields, and the data files and window size written on close.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "forms/ActivitiesPage.h"
#include "forms/AddActivityDialog.h"
#include "forms/AwayMonitor.h"
#include "forms/EditTimeDialog.h"
#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/RegisterPage.h"
#include "forms/ReportSettingsPage.h"
#include "forms/ReportWindow.h"
#include "forms/StartupLoad.h"
#include "forms/widgets/DatePicker.h"
#include "forms/widgets/RadioGroup.h"
#include "forms/widgets/SettingsTimer.h"
#include "platform/Clock.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {
constexpr int32_t Today = 38000; // the pinned clock's day

// Renders a timer as interval, state and field text, for example "10000 ticks 10" for the default
// busy timer with its field showing "10".
QString TimerState(const SettingsTimer* timer, const QLineEdit* field)
{
    return QStringLiteral("%1 %2 %3")
        .arg(timer->Interval())
        .arg(timer->IsActive() ? QStringLiteral("ticks") : QStringLiteral("stopped"))
        .arg(field->text());
}

// Turns a check box into a word, so that table rows can name the state as text.
QString Checked(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
}

// What the window shows of one setting, as text, so that a table can name what it expects.
QString Observe(const QString& what)
{
    MainWindow* w = mainWindow;
    // The frame geometry includes the window frame, so the size compared is the outer size.
    if (what == QLatin1String("size"))
        return QStringLiteral("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height());
    if (what == QLatin1String("busy"))
        return TimerState(WindowTimer("tmrBusy"), SettingsTab()->edtUpdateTimeSpend);
    if (what == QLatin1String("save"))
        return TimerState(WindowTimer("tmrSaveData"), SettingsTab()->edtSaveData);
    if (what == QLatin1String("autoDelete"))
        return SettingsTab()->edtAutoDeleteDays->text();
    if (what == QLatin1String("archive"))
        return Checked(SettingsTab()->chkbxArchive);
    // Both the field text and the away monitor's threshold are shown, so one row checks that the
    // value reached the field and the monitor alike.
    if (what == QLatin1String("askAfter"))
        return SettingsTab()->edtAskAfterAway->text() + QStringLiteral(" asks after ") +
               QString::number(Away()->ThresholdMinutes());
    if (what == QLatin1String("closeToTray"))
        return Checked(SettingsTab()->chkbxCloseToTray);
    // The picker's date is turned into the same day numbers the Today constant uses.
    if (what == QLatin1String("reportStart"))
        return QString::number(DayNumber(PickerValue(SettingsTab()->calReportStart)));
    if (what == QLatin1String("reportEnd"))
        return QString::number(DayNumber(PickerValue(SettingsTab()->calReportEnd)));
    if (what == QLatin1String("onlyTimeSpend"))
        return Checked(SettingsTab()->chkbxDisplayTimeSpend);
    if (what == QLatin1String("notes"))
        return Checked(SettingsTab()->chkbxNotes);
    // ItemIndex is -1 when no rounding choice is selected.
    if (what == QLatin1String("rounding"))
        return QString::number(SettingsTab()->rdgrpRounding->ItemIndex());
    // An unknown name aborts the run, so a misspelt row cannot pass by accident.
    qFatal("unknown observation %s", qPrintable(what));
}
} // namespace

class TestStartup : public GuiTest
{
    Q_OBJECT
    void Start() { QVERIFY(StartMainWindow()); }

    // Returns the whole settings file as text, for substring checks and before/after comparisons.
    std::string Settings() const { return env->ReadFile("TY.ini"); }

    // Puts a directory where a file is expected, so that reading or writing that file fails. The
    // remove result is ignored because there may be no file yet.
    void MakeFolder(const std::string& name)
    {
        QFile::remove(QString::fromStdString(env->PathOf(name)));
        QVERIFY(QDir().mkpath(QString::fromStdString(env->PathOf(name))));
    }

private slots:
    void withoutSettingsFileTheDefaultsApply()
    {
        // No settings file is written, so every value below is a default.
        Start();
        const QList<std::pair<const char*, QString>> expected = {
            {"size", "570x570"},
            {"busy", "10000 ticks 10"},
            {"save", "120000 ticks 2"},
            {"autoDelete", "0"},
            {"archive", "checked"},
            {"askAfter", "15 asks after 15"},
            {"closeToTray", "clear"},
            {"reportStart", QString::number(Today)},
            {"reportEnd", QString::number(Today)},
            {"onlyTimeSpend", "checked"},
            {"notes", "checked"},
            {"rounding", "5"},
        };
        // Each observation is compared on its own, so a failure names the setting that differed.
        for (const auto& [what, value] : expected)
            QCOMPARE(Observe(QLatin1String(what)), value);
        QCOMPARE(PickerValue(RegisterTab()->calAct), Clock::Now());
        // -1 means that no column sort is in effect at start.
        QCOMPARE(RegisterTab()->LastSortColumn(), -1);
        QCOMPARE(WindowTimer("tmrCurrentTime")->Interval(), 45000);
        // Starting up must not create a settings file.
        QVERIFY(!env->Exists("TY.ini"));
    }

    void settingsFileValues_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        const QString form = QStringLiteral("[FormSettings]\n");
        const QString settings = QStringLiteral("[Settings]\n");
        const QString report = QStringLiteral("[Report]\n");
        // A width under the 570 minimum, and a height that is not a number, both fall back to 570.
        QTest::newRow("width below the minimum") << form + "FormWidth=300\n"
                                                 << "size"
                                                 << "570x570";
        QTest::newRow("large width") << form + "FormWidth=1000\n"
                                     << "size"
                                     << "1000x570";
        QTest::newRow("height not a number") << form + "FormHeight=abc\n"
                                             << "size"
                                             << "570x570";
        QTest::newRow("height above the minimum") << form + "FormHeight=700\n"
                                                  << "size"
                                                  << "570x700";
        QTest::newRow("busy period 0 never ticks") << settings + "UpdateTimeSpend=0\n"
                                                   << "busy"
                                                   << "0 stopped 0";
        // 0x1E is read as thirty seconds, so the interval is 30 × 1000 = 30000 ms.
        QTest::newRow("busy period in hexadecimal") << settings + "UpdateTimeSpend=0x1E\n"
                                                    << "busy"
                                                    << "30000 ticks 30";
        // A negative value is kept in the field and multiplied out to -5000 ms, and a non-positive
        // period leaves the timer stopped.
        QTest::newRow("negative busy period never ticks") << settings + "UpdateTimeSpend=-5\n"
                                                          << "busy"
                                                          << "-5000 stopped -5";
        // The product is worked out in 32 bits: 3000000 × 1000 = 3000000000 is above 2147483647,
        // so it wraps to 3000000000 − 4294967296 = −1294967296. That value is not positive, so the
        // timer is stopped while the field shows the value as read.
        QTest::newRow("busy period beyond 32 bits wraps") << settings + "UpdateTimeSpend=3000000\n"
                                                          << "busy"
                                                          << "-1294967296 stopped 3000000";
        QTest::newRow("save period in minutes") << settings + "SaveDataInterval=5\n"
                                                << "save"
                                                << "300000 ticks 5";
        QTest::newRow("auto-delete days") << settings + "AutoDeleteDays=7\n"
                                          << "autoDelete"
                                          << "7";
        // Any non-zero number counts as true; a value that is not a number keeps the default,
        // which is checked.
        QTest::newRow("archive 2 is true") << settings + "ArchiveDeletedActivities=2\n"
                                           << "archive"
                                           << "checked";
        QTest::newRow("archive 0 is false") << settings + "ArchiveDeletedActivities=0\n"
                                            << "archive"
                                            << "clear";
        QTest::newRow("archive yes is the default") << settings + "ArchiveDeletedActivities=yes\n"
                                                    << "archive"
                                                    << "checked";
        QTest::newRow("ask after 5 minutes away") << settings + "AskAfterMinutesAway=5\n"
                                                  << "askAfter"
                                                  << "5 asks after 5";
        QTest::newRow("ask after 0 is off") << settings + "AskAfterMinutesAway=0\n"
                                            << "askAfter"
                                            << "0 asks after 0";
        QTest::newRow("ask after not a number is the default") << settings + "AskAfterMinutesAway=soon\n"
                                                               << "askAfter"
                                                               << "15 asks after 15";
        QTest::newRow("close to the tray") << settings + "CloseToTray=1\n"
                                           << "closeToTray"
                                           << "checked";
        // Only the month/day/year form is read; a date written any other way falls back to today.
        QTest::newRow("report start date") << report + "ReportStartDate=01/20/2004\n"
                                           << "reportStart"
                                           << "38006";
        QTest::newRow("report start date in another format is today") << report + "ReportStartDate=2004-01-20\n"
                                                                      << "reportStart" << QString::number(Today);
        QTest::newRow("report end date") << report + "ReportEndDate=12/31/2003\n"
                                         << "reportEnd"
                                         << "37986";
        QTest::newRow("only time spend cleared") << report + "OnlyTimeSpendActivities=0\n"
                                                 << "onlyTimeSpend"
                                                 << "clear";
        QTest::newRow("notes cleared") << report + "IncludeNotesToo=0\n"
                                       << "notes"
                                       << "clear";
        QTest::newRow("rounding chosen") << report + "RoundTimeTo=2\n"
                                         << "rounding"
                                         << "2";
        // An index of 9 ends up as 5, the same as the default, while -3 ends up as -1, which means
        // nothing chosen.
        QTest::newRow("rounding above 5 is nothing") << report + "RoundTimeTo=9\n"
                                                     << "rounding"
                                                     << "5";
        QTest::newRow("rounding below -1 is none chosen") << report + "RoundTimeTo=-3\n"
                                                          << "rounding"
                                                          << "-1";
    }

    void settingsFileValues()
    {
        QFETCH(QString, settings);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        // Each row writes one section with one key, so every other setting stays at its default
        // and the observation isolates that key.
        env->WriteFile("TY.ini", settings.toStdString());
        Start();
        QCOMPARE(Observe(what), expected);
    }

    // The store takes the auto-delete days and the archive flag from the settings fields when it loads at
    // start-up, so those fields must hold the stored values by then.
    void startupLoadUsesTheStoredAutoDeleteSettings_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("oldRecordKept");
        QTest::addColumn<bool>("oldRecordArchived");
        QTest::addColumn<bool>("readWhileBuilding"); // as the program does: begun before the windows are made
        // Every case runs twice: once with the store read by the window, and once with reading
        // begun before the windows exist.
        for (const bool early : {false, true}) {
            const char* when = early ? ", read while the window is built" : "";
            QTest::addRow("no auto-delete%s", when) << "0"
                                                    << "1" << true << false << early;
            QTest::addRow("auto-delete with archive%s", when) << "30"
                                                              << "1" << false << true << early;
            QTest::addRow("auto-delete without archive%s", when) << "30"
                                                                 << "0" << false << false << early;
        }
    }

    void startupLoadUsesTheStoredAutoDeleteSettings()
    {
        QFETCH(QString, days);
        QFETCH(QString, archive);
        QFETCH(bool, oldRecordKept);
        QFETCH(bool, oldRecordArchived);
        QFETCH(bool, readWhileBuilding);
        env->WriteFile("TY.ini", "[Settings]\nAutoDeleteDays=" + days.toStdString() +
                                     "\nArchiveDeletedActivities=" + archive.toStdString() + "\n");
        env->WriteFile("TYDESC.DAT", "K1|Writing|\r\n");
        // This record's day, 37000, is far older than the 30 days some rows allow, so auto-delete
        // removes it when it is enabled.
        env->WriteFile("TYUSER.DAT", "37000|K1|0.25|old note|\r\n");
        // Begin starts the store's read before CreateForms, so the fields must already hold the
        // stored values by the time that read needs them.
        if (readWhileBuilding)
            StartupLoad::Begin();
        Start();
        // Only today's row is listed; the old record is never shown as a row.
        QCOMPARE(DayListRowCount(), 1); // today's row, seeded
        bool kept = false;
        // InfoList is scanned for any record still on day 37000.
        for (const AInfo& info : InfoList)
            kept = kept || info.Date == 37000;
        QCOMPARE(kept, oldRecordKept);
        // The archive file holds the old note only when the record was deleted with archiving on.
        QCOMPARE(env->ReadFile("TYArchive.dat").find("old note") != std::string::npos, oldRecordArchived);
    }

    void failingLoadIsShownAndTheWindowStillComesUp_data()
    {
        QTest::addColumn<bool>("readWhileBuilding");
        QTest::newRow("read by the window") << false;
        QTest::newRow("read while the window is built") << true;
    }

    void failingLoadIsShownAndTheWindowStillComesUp()
    {
        QFETCH(bool, readWhileBuilding);
        env->WriteFile("TY.ini", "[Settings]\nUpdateTimeSpend=20\n");
        // The description file is turned into a directory so that the load fails.
        MakeFolder("TYDESC.DAT");
        if (readWhileBuilding)
            StartupLoad::Begin();
        {
            ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            CreateForms();
            // The error box came up while the forms were being built, and it names the file that
            // failed.
            QVERIFY(helper.Ran());
            QCOMPARE(helper.SeenTitle(), QStringLiteral("Tallymar"));
            QVERIFY(helper.SeenText().contains(QLatin1String("TYDESC.DAT")));
        }
        // The steps before the failure stay done, and the program goes on with all four windows.
        QCOMPARE(Observe(QStringLiteral("busy")), QStringLiteral("20000 ticks 20"));
        // All three other windows exist even after the failed load.
        QVERIFY(addActivityDialog && editTimeDialog && reportWindow);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    }

    // The program builds the main window alone at start; each other window is built the first time it opens.
    void windowsBesideTheMainWindowAreBuiltWhenFirstOpened()
    {
        WriteDayFiles(*env, {{"Mail", 600}});
        // Only the main window is built here, unlike CreateForms, so the other windows start out
        // null.
        CreateMainWindowFirst();
        QVERIFY(!addActivityDialog && !editTimeDialog && !reportWindow);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
        ClickRow(RowOf(QStringLiteral("Mail")));
        QVERIFY(IsRowRunning(RowOf(QStringLiteral("Mail"))));

        // The window the button opens is the one the program holds for it once it is open.
        const auto opens = [](QAbstractButton* button, const std::function<QWidget*()>& window) {
            bool opened = false;
            ModalHelper helper([&](QWidget* modal) {
                opened = modal == window();
                // The window is closed at once so that click() can return.
                CloseModal(modal);
            });
            button->click();
            return helper.Ran() && opened;
        };
        QVERIFY(opens(RegisterTab()->btnEditTime, [] { return editTimeDialog; }));
        QVERIFY(opens(ActivitiesTab()->btnAdd, [] { return addActivityDialog; }));
        QVERIFY(opens(SettingsTab()->btnReportRefresh, [] { return reportWindow; }));
    }

    void recordsReadBeforeTheDayTurnedAreReadAgainForTheNewDay()
    {
        env->WriteFile("TYDESC.DAT", "K1|Writing|\r\nK2|Calls|\r\n");
        env->WriteFile("TYUSER.DAT", QStringLiteral("%1|K1|0.25|note|\r\n").arg(Today).toStdString());
        // The store is read with the clock on Today. The clock is then moved one day forward
        // before the window starts.
        StartupLoad::Begin();
        Clock::Pin(Clock::Now() + 1);
        Start();
        // The records of the day before stay, and the new day gets its rows.
        QCOMPARE(InfoList.IndicesOfDay(Today).size(), std::size_t{1});
        QCOMPARE(InfoList.IndicesOfDay(Today + 1).size(), std::size_t{2});
        QCOMPARE(DayListRowCount(), 2);
    }

    // The stored size and place, brought within the 1920 x 1080 screen of the tests.
    void windowComesUpWhereItWasAndWithinTheScreen_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QRect>("expected");
        // Without a stored place the window is centred: (1920 − 600) / 2 = 660 and (1080 − 600) /
        // 2 = 240.
        QTest::newRow("no place: centred") << "FormWidth=600\nFormHeight=600\n" << QRect(660, 240, 600, 600);
        // A left edge without a top is treated like no place: (1920 − 570) / 2 = 675 and (1080 −
        // 570) / 2 = 255.
        QTest::newRow("only a left edge: centred") << "FormLeft=100\n" << QRect(675, 255, 570, 570);
        QTest::newRow("stored place") << "FormLeft=100\nFormTop=50\n" << QRect(100, 50, 570, 570);
        // A window larger than the screen is cut down to the screen and placed at its corner.
        QTest::newRow("larger than the screen") << "FormWidth=3000\nFormHeight=2000\nFormLeft=40\nFormTop=40\n"
                                                << QRect(0, 0, 1920, 1080);
        // The window is pushed back so that it fits: 1920 − 570 = 1350 and 1080 − 570 = 510.
        QTest::newRow("past the right and bottom edges") << "FormLeft=1800\nFormTop=1000\n"
                                                         << QRect(1350, 510, 570, 570);
        // A place entirely off the screen is moved to the top-left corner.
        QTest::newRow("on a monitor that is gone") << "FormLeft=-2500\nFormTop=-100\n" << QRect(0, 0, 570, 570);
    }

    void windowComesUpWhereItWasAndWithinTheScreen()
    {
        QFETCH(QString, settings);
        QFETCH(QRect, expected);
        env->WriteFile("TY.ini", "[FormSettings]\n" + settings.toStdString());
        Start();
        // The placement is retried until it matches, because the frame geometry can settle only
        // after the window is shown.
        QTRY_COMPARE(mainWindow->frameGeometry(), expected);
    }

    void closeWritesTheDataFilesAndTheOuterSize()
    {
        // The stored size is invalid, so the window starts at 570 × 570; the close must then write
        // the size actually on screen.
        env->WriteFile("TY.ini", "[FormSettings]\nFormWidth=300\nFormHeight=abc\n");
        env->WriteFile("TYDESC.DAT", "K1|Writing|\r\n");
        Start();
        // What the start wrote is taken away, so that only the close can bring the files back, with a note that is
        // only in memory.
        QVERIFY(QFile::remove(QString::fromStdString(env->PathOf("TYDESC.DAT"))));
        QFile::remove(QString::fromStdString(env->PathOf("TYUSER.DAT")));
        UpdateInfo(Today, "K1", "closing note", FindInfo(Today, "K1")->TimeSpend);
        // The frame size is the outer size minus the inner size. Resizing the inner size to 720 ×
        // 640 minus the frame makes the outer size 720 × 640, which is what the file must store.
        const QSize frame = mainWindow->frameGeometry().size() - mainWindow->size();
        mainWindow->resize(QSize(720, 640) - frame);
        mainWindow->move(30, 20);
        QVERIFY(mainWindow->close());
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("K1|Writing|\r\n"));
        const std::string records = env->ReadFile("TYUSER.DAT");
        // The records file must begin with today's K1 record.
        QVERIFY2(records.find(std::to_string(Today) + "|K1|") == 0, records.c_str());
        QVERIFY2(records.find("|closing note|") != std::string::npos, records.c_str());
        const std::string settings = Settings();
        QVERIFY2(settings.find("FormWidth=720") != std::string::npos, settings.c_str());
        QVERIFY2(settings.find("FormHeight=640") != std::string::npos, settings.c_str());
        // Left and top are expected on consecutive lines, in that order.
        QVERIFY2(settings.find("FormLeft=30\nFormTop=20\n") != std::string::npos, settings.c_str());
    }

    void failedDataSaveKeepsTheWindowOpen()
    {
        env->WriteFile("TY.ini", "[FormSettings]\nFormWidth=1000\n");
        env->WriteFile("TYDESC.DAT", "K1|Writing|\r\n");
        Start();
        // This snapshot shows later that a failed data save left the settings file untouched.
        const std::string settingsBefore = Settings();
        // A directory at the records file's path makes the data save on close fail.
        MakeFolder("TYUSER.DAT");
        {
            ModalHelper helper([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            // close() returns false, so the window stays open after the error box.
            QVERIFY(!mainWindow->close());
            QVERIFY(helper.Ran());
            QCOMPARE(helper.SeenTitle(), QStringLiteral("Tallymar"));
            QVERIFY2(helper.SeenText().contains(QLatin1String("TYUSER.DAT")), qPrintable(helper.SeenText()));
        }
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(Settings(), settingsBefore);

        // Closing again runs the whole sequence again.
        QVERIFY(QDir(QString::fromStdString(env->PathOf("TYUSER.DAT"))).removeRecursively());
        QVERIFY(mainWindow->close());
        QVERIFY(Settings().find("FormWidth=1000") != std::string::npos);
    }

    // A settings file that cannot be written must not trap the user: the records are saved first, one box says
    // which file and why, and the window closes.
    void unwritableSettingsFileAtCloseSavesTheDataTellsOnceAndCloses()
    {
        env->WriteFile("TYDESC.DAT", "K1|Writing|\r\n");
        Start();
        MakeFolder("TY.ini");
        QStringList boxes;
        // This timer polls every 10 ms for a visible message box, records its title and text, and
        // presses OK. Every box is counted, so a second one would fail the count check.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&boxes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            ClickButton(box, QStringLiteral("OK"));
        });
        answer.start(10);
        // The timer can fire during close() because a shown box runs its own event loop.
        const bool closed = mainWindow->close();
        answer.stop();

        QVERIFY(closed);
        QVERIFY(!mainWindow->isVisible());
        QCOMPARE(boxes.size(), 1);
        const QString expected = QStringLiteral("Tallymar|Unable to write to %1 (Is a directory).")
                                     .arg(QString::fromStdString(env->PathOf("TY.ini")));
        // The message is checked with startsWith, so any text after the expected part does not
        // matter.
        QVERIFY2(boxes.first().startsWith(expected), qPrintable(boxes.first()));
        // The data files were written even though the settings file could not be.
        QCOMPARE(env->ReadFile("TYDESC.DAT"), std::string("K1|Writing|\r\n"));
        QVERIFY2(env->ReadFile("TYUSER.DAT").find("|K1|") != std::string::npos, env->ReadFile("TYUSER.DAT").c_str());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
