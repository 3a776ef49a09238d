// The "Activities" page: the catalogue grid as a working copy, deleting and saving, and what adding an activity
// from this page or from the day list's menu does to the grid, the day list, the day records and the files.
#include <QtTest>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <memory>

#include "forms/Forms.h"
#include "forms/MainWindow.h"
#include "forms/widgets/DatePicker.h"
#include "store/DayRecordFile.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/MainWindowStart.h"
#include "support/ModalHelper.h"
#include "support/RegisterPageDriver.h"
#include "support/TestEnvironment.h"
#include "support/WindowParts.h"

namespace {

// Keys are creation moments written in the environment's "mm/dd/yyyy" and "h:mm:ss" formats; they
// are the first field of a catalogue line and the second field of a day record line.
const QString KeyA = QStringLiteral("01/10/2004 9:00:00");
const QString KeyB = QStringLiteral("01/11/2004 9:00:00");
const QString KeyC = QStringLiteral("01/12/2004 9:00:00");
// The moment the test environment's clock shows, as a key.
const QString NewKey = QStringLiteral("01/14/2004 10:00:00");
// The day number the environment's clock falls on, 38000 plus ten hours, and the first field of
// every line in DayRecords.
constexpr int32_t Today = 38000;

const std::string Catalogue = "01/10/2004 9:00:00|Alpha|\r\n"
                              "01/11/2004 9:00:00|Beta|\r\n"
                              "01/12/2004 9:00:00|Gamma|\r\n";
// One record per catalogue activity for today; times are fractions of a day, so 0.0416666666666667
// shows as 1:00:00 and 0.0833333333333333 as 2:00:00.
const std::string DayRecords = "38000|01/10/2004 9:00:00|0.0416666666666667|note a|\r\n"
                               "38000|01/11/2004 9:00:00|0|note b|\r\n"
                               "38000|01/12/2004 9:00:00|0.0833333333333333|note c|\r\n";
// Caption for a record whose key is no longer in the catalogue.
const QString Unknown = QStringLiteral("<Unknown (probably deleted) activity>");

// The grid's activity rows as "key|description".
QStringList GridRows()
{
    QStringList rows;
    const QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
    // Column 0 holds the key and column 1 the description; an empty grid gives an empty list.
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->item(row, 0)->text() + '|' + grid->item(row, 1)->text();
    return rows;
}

// The day list's rows in their order as "caption|time|key".
QStringList DayRows()
{
    QStringList rows;
    for (int i = 0; i < DayListRowCount(); ++i) {
        const ShownRow row = RowAt(i);
        // Column 2 is left out of the comparison.
        rows << row->text(0) + '|' + row->text(1) + '|' + row->text(3);
    }
    return rows;
}

// The records of a day as "key|time|note".
QStringList RecordsOf(int32_t day)
{
    QStringList records;
    for (std::size_t index : InfoList.IndicesOfDay(day)) {
        const AInfo& info = InfoList[index];
        // Times are printed with 15 significant digits so they read like the file, 1/24 giving
        // 0.0416666666666667.
        records << QString::fromStdString(info.ActNum) + '|' + QString::number(info.TimeSpend, 'g', 15) + '|' +
                       QString::fromStdString(info.Note);
    }
    return records;
}

// Types into the description cell of a row through the grid's in-place editor and leaves the editor open.
void TypeDescription(int row, const QString& text)
{
    QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
    grid->setCurrentCell(row, 1);
    // editItem opens the in-place editor, which findChild then takes from the viewport; selectAll
    // makes the typed text replace the old description.
    grid->editItem(grid->item(row, 1));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void DeleteRow(int row)
{
    // The delete button acts on the current cell's row, so that cell is made current first.
    ActivitiesTab()->strgrdActDesc->setCurrentCell(row, 1);
    QTest::mouseClick(ActivitiesTab()->btnDelete, Qt::LeftButton);
}

// Opens the add-activity dialog with `open`, types the description and presses "Save activity", or closes the
// dialog by its close box when `save` is false.
bool RunAddDialog(const std::function<void()>& open, const QString& description, bool save)
{
    // The callback acts on the modal that open() brings up; Ran() tells whether any modal
    // appeared, so a dialog that never opens fails the caller's QVERIFY.
    ModalHelper helper([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("edtNewActDesc"));
        // The dialog may still show text from an earlier opening, which selectAll lets the typing
        // replace.
        edit->selectAll();
        QTest::keyClicks(edit, description);
        if (save)
            ClickButton(modal, QStringLiteral("Save activity"));
        else
            CloseModal(modal);
    });
    open();
    return helper.Ran();
}

void FromPage()
{
    // Both routes bring up the dialog with the "edtNewActDesc" field: the page's Add button or the
    // day list's action.
    QTest::mouseClick(ActivitiesTab()->btnAdd, Qt::LeftButton);
}

void FromDayList()
{
    WindowAction("actAddActSpendTime")->trigger();
}

} // namespace

class TestActivities : public GuiTest
{
    Q_OBJECT
    void Start(const std::string& catalogue, const std::string& records)
    {
        // Both data files are written before the window starts, so its loading reads them.
        env->WriteFile("TYDESC.DAT", catalogue);
        env->WriteFile("TYUSER.DAT", records);
        // Deletions here go without the question, which tst_undo answers.
        env->WriteFile("TY.ini", "[Settings]\r\nConfirmDeleteActivity=0\r\n");
        QVERIFY(StartMainWindow(QStringLiteral("tbshtActivities")));
    }

private slots:
    void pageOffersTheThreeActions()
    {
        // Empty files are enough here: only the layout and the buttons' bindings are checked.
        Start("", "");
        const struct
        {
            QToolButton* button;
            QAction* action;
            QString hint;
        } buttons[] = {{ActivitiesTab()->btnSaveDesc, WindowAction("actSaveDesc"), "Save the activity descriptions"},
                       {ActivitiesTab()->btnAdd, WindowAction("actAddActDesc"), "Add a new activity"},
                       {ActivitiesTab()->btnDelete, WindowAction("actDelActDesc"), "Delete an activity"}};
        for (const auto& expected : buttons) {
            QCOMPARE(expected.button->defaultAction(), expected.action);
            QCOMPARE(expected.button->toolTip(), expected.hint);
            QCOMPARE(expected.button->accessibleName(), expected.hint);
            QCOMPARE(expected.button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY(!expected.button->icon().isNull());
            QCOMPARE(expected.button->size(), QSize(40, 40));
        }
        const QTableWidget* grid = ActivitiesTab()->strgrdActDesc;
        // With a custom policy the grid emits customContextMenuRequested instead of showing a
        // default menu.
        QCOMPARE(grid->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Created"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Activity description"));
        QCOMPARE(grid->columnWidth(0), 122);
        QCOMPARE(grid->columnWidth(1), 353);
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 20);
        QVERIFY(grid->tabKeyNavigation());
    }

    void gridShowsTheCatalogue_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty catalogue: the header alone") << "" << QStringList();
        QTest::newRow("one activity") << "01/10/2004 9:00:00|Alpha|\r\n" << QStringList{KeyA + "|Alpha"};
        // Rows keep the file's order, not key order: KeyC's line comes first and stays first.
        QTest::newRow("in catalogue order, empty description kept")
            << "01/12/2004 9:00:00||\r\n01/10/2004 9:00:00|Alpha|\r\n"
            << QStringList{KeyC + "|", KeyA + "|Alpha"};
    }

    void gridShowsTheCatalogue()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, rows);
        Start(catalogue.toStdString(), "");
        QCOMPARE(GridRows(), rows);
        for (int row = 0; row < rows.size(); ++row) {
            // The key column is read-only and the description column editable, row by row.
            QVERIFY(!(ActivitiesTab()->strgrdActDesc->item(row, 0)->flags() & Qt::ItemIsEditable));
            QVERIFY(ActivitiesTab()->strgrdActDesc->item(row, 1)->flags() & Qt::ItemIsEditable);
        }
    }

    void deleteRemovesTheCurrentRowFromTheGridOnly_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("first row: the rows below move up")
            << QString::fromStdString(Catalogue) << 0 << QStringList{KeyB + "|Beta", KeyC + "|Gamma"};
        QTest::newRow("middle row") << QString::fromStdString(Catalogue) << 1
                                    << QStringList{KeyA + "|Alpha", KeyC + "|Gamma"};
        QTest::newRow("last row: the grid only gets shorter")
            << QString::fromStdString(Catalogue) << 2 << QStringList{KeyA + "|Alpha", KeyB + "|Beta"};
        // Row -1 presses Delete on an empty grid with no row made current.
        QTest::newRow("only the header row: nothing happens") << QString() << -1 << QStringList();
    }

    void deleteRemovesTheCurrentRowFromTheGridOnly()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, row);
        QFETCH(QStringList, rows);
        Start(catalogue.toStdString(), DayRecords);
        const std::size_t entries = ActDescList.size();

        // Any modal that shows is closed and recorded, so Ran() staying false proves no error box
        // came up.
        ModalHelper noErrorBox([](QWidget* modal) { CloseModal(modal); });
        if (row >= 0)
            DeleteRow(row);
        else
            QTest::mouseClick(ActivitiesTab()->btnDelete, Qt::LeftButton);
        QVERIFY(!noErrorBox.Ran());
        QCOMPARE(GridRows(), rows);
        // Deleting changes the grid alone: the store's list and the catalogue file stay as loaded
        // until a save.
        QCOMPARE(ActDescList.size(), entries);
        QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue.toStdString());
    }

    void saveDescriptionsWritesTheGridAndRefillsTheDayList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("day");
        QTest::newRow("unchanged: same file, day list refilled")
            << "" << QString::fromStdString(Catalogue)
            << QStringList{"Alpha|1:00:00|" + KeyA, "Beta|0:00:00|" + KeyB, "Gamma|2:00:00|" + KeyC};
        // Typed into the open editor and saved without leaving the cell; the separator cannot reach the file.
        QTest::newRow("edited, with a separator typed")
            << "edit"
            << QString("01/10/2004 9:00:00|Alpha|\r\n01/11/2004 9:00:00|Be\u00a6ta|\r\n"
                       "01/12/2004 9:00:00|Gamma|\r\n")
            << QStringList{"Alpha|1:00:00|" + KeyA, "Be\u00a6ta|0:00:00|" + KeyB, "Gamma|2:00:00|" + KeyC};
        // Deleting row 0 drops KeyA from the catalogue, yet its record still shows 1:00:00 under
        // the unknown-activity caption.
        QTest::newRow("deleted: its records stay and show the unknown activity")
            << "delete" << QString("01/11/2004 9:00:00|Beta|\r\n01/12/2004 9:00:00|Gamma|\r\n")
            << QStringList{Unknown + "|1:00:00|" + KeyA, "Beta|0:00:00|" + KeyB, "Gamma|2:00:00|" + KeyC};
    }

    void saveDescriptionsWritesTheGridAndRefillsTheDayList()
    {
        QFETCH(QString, change);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, day);
        Start(Catalogue, DayRecords);
        EmptyDayList(); // a refill brings the rows back
        if (change == "edit")
            TypeDescription(1, QStringLiteral("Be|ta"));
        else if (change == "delete")
            DeleteRow(0);

        // Saving rewrites TYDESC.DAT from the grid, leaves TYUSER.DAT as written and refills the
        // day list emptied above.
        QTest::mouseClick(ActivitiesTab()->btnSaveDesc, Qt::LeftButton);
        QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue.toStdString());
        QCOMPARE(env->ReadFile("TYUSER.DAT"), DayRecords);
        QCOMPARE(DayRows(), day);
        // After saving, the store's list matches the grid row for row.
        QCOMPARE(GridRows().size(), int(ActDescList.size()));
        for (int i = 0; i < int(ActDescList.size()); ++i)
            QCOMPARE(GridRows()[i], QString::fromStdString(ActDescList[i].ActNum + '|' + ActDescList[i].Description));
    }

    void newActivityFromThePageGetsItsDayRecordAtOnce_data()
    {
        QTest::addColumn<int32_t>("shownDay");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("day");
        // On a day that has records, the add puts one zero-time record with an empty note after
        // the three, and the day list sorts Delta between Beta and Gamma by caption.
        QTest::newRow("day with records: the new activity alone")
            << Today
            << QStringList{KeyA + "|0.0416666666666667|note a", KeyB + "|0|note b", KeyC + "|0.0833333333333333|note c",
                           NewKey + "|0|"}
            << QStringList{"Alpha|1:00:00|" + KeyA, "Beta|0:00:00|" + KeyB, "Delta|0:00:00|" + NewKey,
                           "Gamma|2:00:00|" + KeyC};
        // Today + 1 has no records, so the add seeds a zero record for every catalogue activity,
        // the new one last.
        QTest::newRow("day without records: seeded whole, as its next load would")
            << Today + 1 << QStringList{KeyA + "|0|", KeyB + "|0|", KeyC + "|0|", NewKey + "|0|"}
            << QStringList{"Alpha|0:00:00|" + KeyA, "Beta|0:00:00|" + KeyB, "Delta|0:00:00|" + NewKey,
                           "Gamma|0:00:00|" + KeyC};
    }

    void newActivityFromThePageGetsItsDayRecordAtOnce()
    {
        QFETCH(int32_t, shownDay);
        QFETCH(QStringList, records);
        QFETCH(QStringList, day);
        Start(Catalogue, DayRecords);
        if (shownDay != Today) {
            // Adding 0.5 picks noon of that day; the empty day list shows the day had no records
            // before the add.
            SetPickerValue(RegisterTab()->calAct, shownDay + 0.5);
            QCOMPARE(DayRows(), QStringList());
        }

        QVERIFY(RunAddDialog(FromPage, QStringLiteral("Delta"), true));
        QCOMPARE(RecordsOf(shownDay), records);
        QCOMPARE(DayRows(), day);
        // Time registered on the new row now reaches the day record file.
        UpdateInfo(shownDay, NewKey.toStdString(), "busy", 0.25);
        SaveInfo();
        QVERIFY(env->ReadFile("TYUSER.DAT").find(std::to_string(shownDay) + "|01/14/2004 10:00:00|0.25|busy|\r\n") !=
                std::string::npos);
    }

    void newActivityDiscardsUnsavedGridChanges_data()
    {
        QTest::addColumn<bool>("fromDayList");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("discarded");
        // Every route discards the grid's unsaved changes except closing the dialog opened from
        // the page.
        QTest::newRow("page, saved") << false << true << true;
        QTest::newRow("page, closed: edits kept") << false << false << false;
        QTest::newRow("day list, saved") << true << true << true;
        QTest::newRow("day list, closed") << true << false << true;
    }

    void newActivityDiscardsUnsavedGridChanges()
    {
        QFETCH(bool, fromDayList);
        QFETCH(bool, save);
        QFETCH(bool, discarded);
        Start(Catalogue, DayRecords);
        // Deleting row 2 and renaming row 0 leave two unsaved changes: Gamma gone and Alpha
        // renamed.
        DeleteRow(2);
        TypeDescription(0, QStringLiteral("edited")); // editor left open
        const QStringList edited{KeyA + "|edited", KeyB + "|Beta"};

        QVERIFY(RunAddDialog(fromDayList ? FromDayList : FromPage, QStringLiteral("Delta"), save));
        // A discarding route reloads the grid from the catalogue, bringing back Alpha and Gamma; a
        // saved activity follows last with the clock's key.
        QStringList expected = discarded ? QStringList{KeyA + "|Alpha", KeyB + "|Beta", KeyC + "|Gamma"} : edited;
        if (save)
            expected << NewKey + "|Delta";
        QCOMPARE(GridRows(), expected);
        ActivitiesTab()->strgrdActDesc->setCurrentCell(1, 1); // an editor still open would write its text back now
        QCOMPARE(GridRows(), expected);
    }

    void newActivityFromTheDayListSavesAndReloads_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("day");
        // The files' lines end in a carriage return alone, which reads as a line end; a rewrite ends them with CR LF.
        QTest::newRow("closed without saving: both files written all the same")
            << false << "01/10/2004 9:00:00|Alpha|\r\n"
            << QStringList{KeyA + "|0.0416666666666667|note a"} << QStringList{"Alpha|1:00:00|" + KeyA};
        // The new activity's zero record must appear once, even though the reload would seed it as
        // well.
        QTest::newRow("saved: the reload seeds the new activity once")
            << true << "01/10/2004 9:00:00|Alpha|\r\n01/14/2004 10:00:00|Delta|\r\n"
            << QStringList{KeyA + "|0.0416666666666667|note a", NewKey + "|0|"}
            << QStringList{"Alpha|1:00:00|" + KeyA, "Delta|0:00:00|" + NewKey};
    }

    void newActivityFromTheDayListSavesAndReloads()
    {
        QFETCH(bool, save);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, records);
        QFETCH(QStringList, day);
        Start("01/10/2004 9:00:00|Alpha|\r", "38000|01/10/2004 9:00:00|0.0416666666666667|note a|\r");

        QVERIFY(RunAddDialog(FromDayList, QStringLiteral("Delta"), save));
        QCOMPARE(env->ReadFile("TYDESC.DAT"), catalogue.toStdString());
        // Delta's seeded record is in the store but not in the file, which holds Alpha's line
        // alone.
        QCOMPARE(env->ReadFile("TYUSER.DAT"), std::string("38000|01/10/2004 9:00:00|0.0416666666666667|note a|\r\n"));
        QCOMPARE(RecordsOf(Today), records);
        QCOMPARE(DayRows(), day);
        // The grid shows the new activity only when the dialog was saved.
        QCOMPARE(GridRows(),
                 QStringList(save ? QStringList{KeyA + "|Alpha", NewKey + "|Delta"} : QStringList{KeyA + "|Alpha"}));
    }
};

QTEST_MAIN(TestActivities)
#include "tst_activities.moc"
