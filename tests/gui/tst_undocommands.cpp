// The steps of undo on their own, over a small stand-in for the window's data whose saves can be made to fail: a
// step whose file cannot be written stays where it was, with the records as before, and the user is told.
#include <QtTest>

#include <QUndoStack>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "forms/ActivityAdditionCommand.h"
#include "forms/AwayTimeCommand.h"
#include "forms/FileText.h"
#include "forms/RunningActivity.h"
#include "forms/TimeCorrectionCommand.h"
#include "forms/UndoSteps.h"
#include "forms/UndoableData.h"
#include "platform/Clock.h"
#include "store/DaySeeding.h"
#include "store/StoreState.h"
#include "support/GuiTest.h"
#include "support/ModalHelper.h"

namespace {

// The one day number that every record in this file is filed under.
constexpr int32_t Day = 38000;

// Converts a fraction of a day to seconds rounded to the millisecond, so that values such as
// 1500/86400.0 compare equal after the sums a step makes.
double Seconds(double days)
{
    return std::round(days * 86400 * 1000) / 1000;
}

// The store's lists, a grid of (key, description) rows as the "Activities" page would hold them, and saves that
// fail while `failSaves` is set.
class FakeData : public UndoableData
{
public:
    // Record lookups and writes go to the store's own functions over the global InfoList, so the
    // steps change the same list the test later reads.
    const AInfo* Record(int32_t day, const std::string& actNum) const override { return FindInfo(day, actNum); }
    void WriteRecord(int32_t day, const std::string& actNum, const std::string& note, TDateTime time) override
    {
        UpdateInfo(day, actNum, note, time);
    }
    // A new record starts with zero time and an empty note.
    void AddRecord(int32_t day, const std::string& actNum) override { InfoList.Add(AInfo{double(day), actNum, 0, {}}); }
    bool RemoveUnusedRecord(int32_t day, const std::string& actNum) override { return RemoveUnusedInfo(day, actNum); }
    // A step can take a whole copy of the records and put it back later in one piece.
    std::vector<AInfo> CopyOfRecords() const override { return std::vector<AInfo>(InfoList.begin(), InfoList.end()); }
    void ReplaceRecords(std::vector<AInfo> records) override { InfoList.Assign(std::move(records)); }
    // Both saves go through Save, so the one failSaves flag makes either file fail.
    void SaveRecords() override { Save("TYUSER.DAT"); }
    std::vector<AActDesc>& Catalogue() override { return ActDescList; }
    void SaveCatalogue() override { Save("TYDESC.DAT"); }
    // The hint row is checked first, and a linear search is the fallback. With rows K1, K2, K3,
    // EditedRow("K3", 0) misses the hint and finds row 2; a key that is not there gives -1.
    int EditedRow(const QString& actNum, int hint) const override
    {
        if (hint >= 0 && hint < EditedRowCount() && grid[std::size_t(hint)].first == actNum)
            return hint;
        for (std::size_t row = 0; row < grid.size(); ++row)
            if (grid[row].first == actNum)
                return int(row);
        return -1;
    }
    int EditedRowCount() const override { return int(grid.size()); }
    void InsertEditedRow(int row, const QString& actNum, const QString& description) override
    {
        // row is a position in the grid, and the rows after it move down by one.
        grid.insert(grid.begin() + row, {actNum, description});
    }
    void RemoveEditedRow(int row) override { grid.erase(grid.begin() + row); }
    void SetEditedDescription(int row, const QString& description) override
    {
        grid[std::size_t(row)].second = description;
    }
    RunningActivity& TimedActivity() override { return running; }
    // No window exists here, so a change is never shown.
    void ShowChange(DataChange, int32_t, const std::string&) override {}

    bool failSaves = false;
    // Counts only successful saves, because Save throws before the increment.
    int saves = 0;
    std::vector<std::pair<QString, QString>> grid;
    RunningActivity running;

private:
    void Save(const char* file)
    {
        if (failSaves)
            throw std::runtime_error(std::string("Cannot write ") + file);
        ++saves;
    }
};

// Everything a step may change, to compare before and after.
using Records = std::vector<std::tuple<double, std::string, double, std::string>>;
// Everything a step may change, with time in rounded seconds, so that the defaulted == tells
// whether a failed step left any trace.
struct State
{
    Records records;
    std::vector<std::string> catalogue;
    std::vector<std::pair<QString, QString>> grid;
    bool operator==(const State&) const = default;
};

// The records and the catalogue come from the global lists, and only the grid comes from data.
State StateOf(const FakeData& data)
{
    State state;
    for (const AInfo& info : InfoList)
        state.records.emplace_back(info.Date, std::string(info.ActNum), Seconds(info.TimeSpend),
                                   std::string(info.Note));
    for (const AActDesc& entry : ActDescList)
        state.catalogue.push_back(entry.ActNum + "|" + entry.Description);
    state.grid = data.grid;
    return state;
}

// Mail (K1) with 1500 s and Phone (K2) with 0 s on the day, and a third activity, Task (K3), just added with its
// record of the day.
void Fill(FakeData& data)
{
    ActDescList = {{"K1", "Mail"}, {"K2", "Phone"}, {"K3", "Task"}};
    // Mail's 1500 s are stored as the day fraction 1500/86400.
    InfoList.Assign({AInfo{Day, "K1", 1500 / 86400.0, {}}, AInfo{Day, "K2", 0, {}}, AInfo{Day, "K3", 0, {}}});
    for (const AActDesc& entry : ActDescList)
        data.grid.emplace_back(TextOfBytes(entry.ActNum), TextOfBytes(entry.Description));
}

using MakeStep = std::function<QUndoCommand*(FakeData&)>;
// Says which stack operation the test makes fail: the first push of a step, its undo, or its redo.
enum class Action
{
    Push,
    Undo,
    Redo
};

} // namespace

Q_DECLARE_METATYPE(MakeStep)
Q_DECLARE_METATYPE(Action)

class TestUndoCommands : public GuiTest
{
    Q_OBJECT
private slots:
    void aFailedSaveLeavesTheStepWhereItWas_data()
    {
        QTest::addColumn<MakeStep>("make");
        QTest::addColumn<bool>("running");
        QTest::addColumn<Action>("action");
        // Mail's seconds once the action has been tried again with a save that works.
        QTest::addColumn<double>("mailAfterRetry");
        // The number of catalogue entries, and of grid rows, once the retry works.
        QTest::addColumn<int>("catalogueAfterRetry");

        const MakeStep correction = [](FakeData& data) {
            // The correction changes Mail's time from 1500 s to 3600 s.
            return new TimeCorrectionCommand(data, Day, "K1", 1500 / 86400.0, 3600 / 86400.0);
        };
        const MakeStep away = [](FakeData& data) {
            // The time away takes 1200 s off Mail when pushed, so 1500 becomes 300.
            return new AwayTimeCommand(data, {AwayCredit{Day, "K1", 1200 / 86400.0}});
        };
        const MakeStep addition = [](FakeData& data) {
            // Task goes back at grid row 2, together with its record on the day.
            return new ActivityAdditionCommand(data, {"K3", "Task"}, 2, {{Day, "K3"}});
        };
        // Each correction and time-away row runs twice, once with Mail being timed, so a failed
        // step also has to leave the running time alone.
        for (const bool running : {false, true}) {
            const char* how = running ? ", running" : "";
            QTest::addRow("time correction made%s", how) << correction << running << Action::Push << 3600.0 << 3;
            QTest::addRow("time correction undone%s", how) << correction << running << Action::Undo << 1500.0 << 3;
            QTest::addRow("time correction redone%s", how) << correction << running << Action::Redo << 3600.0 << 3;
            QTest::addRow("time away given back%s", how) << away << running << Action::Push << 300.0 << 3;
            // The time away comes back once, also after a failed try: 1500 s, never 2700 s.
            QTest::addRow("time away undone%s", how) << away << running << Action::Undo << 1500.0 << 3;
            QTest::addRow("time away redone%s", how) << away << running << Action::Redo << 300.0 << 3;
        }
        // Undo leaves two catalogue entries and redo gives back three, while Mail keeps its 1500
        // s.
        QTest::addRow("new activity undone") << addition << false << Action::Undo << 1500.0 << 2;
        QTest::addRow("new activity redone") << addition << false << Action::Redo << 1500.0 << 3;
    }

    void aFailedSaveLeavesTheStepWhereItWas()
    {
        QFETCH(MakeStep, make);
        QFETCH(bool, running);
        QFETCH(Action, action);
        QFETCH(double, mailAfterRetry);
        QFETCH(int, catalogueAfterRetry);
        FakeData data;
        Fill(data);
        if (running)
            data.running.Start(Day, "K1", "Mail", Clock::Now());
        QUndoStack stack;
        // For Undo and Redo, the step is first pushed (and undone, for Redo) while saves still
        // work, so the failing action has something to act on.
        if (action != Action::Push)
            QVERIFY(PushStep(stack, make(data)));
        if (action == Action::Redo)
            QVERIFY(UndoStep(stack));
        // The action is wrapped so it can be tried twice. For Push, make builds a new command each
        // time, and the bool says whether the step took effect.
        const auto act = [&] {
            switch (action) {
            case Action::Push:
                return PushStep(stack, make(data));
            case Action::Undo:
                return UndoStep(stack);
            case Action::Redo:
                return RedoStep(stack);
            }
            return false;
        };

        const State before = StateOf(data);
        const int index = stack.index();
        const int count = stack.count();
        // The save count is kept so the retry can be shown to save exactly once.
        const int saves = data.saves;
        data.failSaves = true;
        {
            ModalHelper errorBox([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
            QVERIFY(!act());
            QVERIFY(errorBox.Ran());
            QVERIFY2(errorBox.SeenText().startsWith(QStringLiteral("Cannot write")), qPrintable(errorBox.SeenText()));
        }
        QCOMPARE(stack.index(), index);
        QCOMPARE(stack.count(), count);
        // A failed try must leave the stack index, the step count and every record, catalogue
        // entry and grid row as they were.
        QVERIFY(StateOf(data) == before);
        QCOMPARE(data.running.IsRunning(), running);
        if (running)
            QCOMPARE(Seconds(data.running.Time()), Seconds(FindInfo(Day, "K1")->TimeSpend));

        // With the file writable again the same action takes effect once.
        data.failSaves = false;
        QVERIFY(act());
        QCOMPARE(data.saves, saves + 1);
        // The retry moves the index by one: down for Undo, up for Push and Redo.
        QCOMPARE(stack.index(), action == Action::Undo ? index - 1 : index + 1);
        QCOMPARE(Seconds(FindInfo(Day, "K1")->TimeSpend), mailAfterRetry);
        QCOMPARE(int(ActDescList.size()), catalogueAfterRetry);
        QCOMPARE(int(data.grid.size()), catalogueAfterRetry);
    }
};

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
