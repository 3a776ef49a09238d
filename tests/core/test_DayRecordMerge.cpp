// The merge of two versions of the day records and of the catalogue, case by case.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "store/CatalogueMerge.h"
#include "store/DayRecordMerge.h"

namespace {

constexpr int32_t D = 46000; // a day; D - 1 is the day before

// Times are written in whole seconds and turned into fractions of a day by Info, so rows stay
// readable.
struct Rec
{
    int32_t day;
    std::string key;
    int seconds;
    std::string note = "";
};

// For example, 3600 seconds becomes 3600 / 86400, about 0.0417 of a day.
AInfo Info(const Rec& rec)
{
    return AInfo{static_cast<double>(rec.day), rec.key, rec.seconds / 86400.0, rec.note};
}

std::vector<AInfo> Infos(const std::vector<Rec>& recs)
{
    std::vector<AInfo> infos;
    for (const Rec& rec : recs)
        infos.push_back(Info(rec));
    return infos;
}

std::string Text(const AInfo& info)
{
    return std::to_string(static_cast<int32_t>(info.Date)) + " " + info.ActNum.str() + " " +
           std::to_string(static_cast<long long>(info.TimeSpend * 86400.0 + 0.5)) + " '" + info.Note.str() + "'";
}

std::vector<std::string> Texts(const std::vector<AInfo>& infos)
{
    std::vector<std::string> texts;
    for (const AInfo& info : infos)
        texts.push_back(Text(info));
    return texts;
}

// base is the version both sides started from, mine is the list held here and disk is what the
// file now holds. merged is the expected result in order, equalsDisk says whether that result is
// exactly the disk's, and collisions counts notes changed to different texts on both sides.
struct MergeCase
{
    const char* name;
    std::vector<Rec> base;
    std::vector<Rec> mine;
    std::vector<Rec> disk;
    std::vector<Rec> merged;
    bool equalsDisk;
    std::size_t collisions = 0;
};

// The expected note when both sides changed it differently: this side's text, the joint, then the
// disk's.
const std::string Joined = std::string("here") + NoteJoint + "there";

// Times merge by adding each side's change to the base. "timed on both sides" is 3600 + 3 + 1800 =
// 5403, and "a correction here" is 3600 - 1800 + 600 = 2400. In "never go below zero", 3600 - 3000
// - 2400 would be -1800, so the result is held at 0. A record new on both sides counts from a base
// of 0, so 3 + 1800 = 1803.
const std::vector<MergeCase> MergeCases = {
    {"unchanged", {{D, "A", 60}}, {{D, "A", 60}}, {{D, "A", 60}}, {{D, "A", 60}}, true},
    {"time changed here only", {{D, "A", 60}}, {{D, "A", 90}}, {{D, "A", 60}}, {{D, "A", 90}}, false},
    {"time changed on disk only", {{D, "A", 60}}, {{D, "A", 60}}, {{D, "A", 90}}, {{D, "A", 90}}, true},
    {"timed on both sides adds up", {{D, "A", 3600}}, {{D, "A", 3603}}, {{D, "A", 5400}}, {{D, "A", 5403}}, false},
    {"a correction here and timing there both count",
     {{D, "A", 3600}},
     {{D, "A", 1800}},
     {{D, "A", 4200}},
     {{D, "A", 2400}},
     false},
    {"corrections on both sides never go below zero",
     {{D, "A", 3600}},
     {{D, "A", 600}},
     {{D, "A", 1200}},
     {{D, "A", 0}},
     false},
    {"new on both sides adds up", {}, {{D, "A", 3}}, {{D, "A", 1800}}, {{D, "A", 1803}}, false},
    {"new on both sides, one note", {}, {{D, "A", 0, "n"}}, {{D, "A", 0}}, {{D, "A", 0, "n"}}, false},
    {"note changed on both sides to different texts keeps both",
     {{D, "A", 60, "old"}},
     {{D, "A", 60, "here"}},
     {{D, "A", 60, "there"}},
     {{D, "A", 60, Joined}},
     false,
     1},
    {"note changed on both sides to the same text",
     {{D, "A", 60, "old"}},
     {{D, "A", 60, "same"}},
     {{D, "A", 60, "same"}},
     {{D, "A", 60, "same"}},
     true},
    {"note changed here, time changed there",
     {{D, "A", 60, "old"}},
     {{D, "A", 60, "new"}},
     {{D, "A", 120, "old"}},
     {{D, "A", 120, "new"}},
     false},
    {"removed on disk, unchanged here",
     {{D, "A", 60}, {D, "B", 60}},
     {{D, "A", 60}, {D, "B", 60}},
     {{D, "B", 60}},
     {{D, "B", 60}},
     true},
    {"expired here only: removed",
     {{D - 90, "A", 60}, {D, "A", 60}},
     {{D, "A", 60}},
     {{D - 90, "A", 60}, {D, "A", 90}},
     {{D, "A", 90}},
     false},
    {"removed on disk, changed here: kept", {{D, "A", 60}}, {{D, "A", 90}}, {}, {{D, "A", 90}}, false},
    {"removed here, changed on disk: kept", {{D, "A", 60}}, {}, {{D, "A", 90}}, {{D, "A", 90}}, true},
    {"another computer's record of yesterday arrives",
     {{D, "A", 60}},
     {{D, "A", 70}},
     {{D - 1, "A", 4500, "from the laptop"}, {D, "A", 60}},
     {{D - 1, "A", 4500, "from the laptop"}, {D, "A", 70}},
     false},
    {"the disk's order, new records here after it",
     {{D, "A", 1}, {D, "B", 2}},
     {{D, "A", 1}, {D, "B", 2}, {D + 1, "D", 4}},
     {{D, "B", 2}, {D, "A", 1}, {D, "C", 3}},
     {{D, "B", 2}, {D, "A", 1}, {D, "C", 3}, {D + 1, "D", 4}},
     false},
    {"a run across midnight here, timing of the same day there",
     {{D, "A", 3600}},
     {{D, "A", 3900}, {D + 1, "A", 300}},
     {{D, "A", 4200}},
     {{D, "A", 4500}, {D + 1, "A", 300}},
     false},
    {"two records of one day and key match in turn",
     {{D, "A", 10}, {D, "A", 20}},
     {{D, "A", 10}, {D, "A", 25}},
     {{D, "A", 15}, {D, "A", 20}},
     {{D, "A", 15}, {D, "A", 25}},
     false},
};

// Each MergeCases row runs as its own named test.
class DayRecordMergeRules : public ::testing::TestWithParam<MergeCase>
{};

TEST_P(DayRecordMergeRules, GivesTheMergedRecordsInOrder)
{
    const MergeCase& row = GetParam();
    DayRecordBase base;
    base.Assign(Infos(row.base));
    TInfoList mine;
    mine.Assign(Infos(row.mine));
    // Only base, this side's list and the disk's records are varied here. The other two arguments
    // are left empty.
    const MergedDayRecords merged = MergeDayRecords(base, mine, {}, Infos(row.disk), {});
    EXPECT_EQ(Texts(merged.records), Texts(Infos(row.merged)));
    EXPECT_EQ(merged.equalsDisk, row.equalsDisk);
    EXPECT_EQ(merged.noteCollisions.size(), row.collisions);
}

// Each row is named after its case: its words joined by underscores.
std::string RowName(const ::testing::TestParamInfo<MergeCase>& row)
{
    // Every character that is not a letter or digit becomes an underscore, which keeps the name
    // usable as a test name.
    std::string name = row.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, DayRecordMergeRules, ::testing::ValuesIn(MergeCases), RowName);

// changed lists the records the disk altered compared with this side: B's new time and C's
// removal, but not A, which changed only here. Tails are given by the index of the disk record
// that carried them and come back unchanged.
TEST(DayRecordMerge, SaysWhichRecordsChangedForTheWindowAndKeepsTails)
{
    DayRecordBase base;
    base.Assign(Infos({{D, "A", 60}, {D, "B", 60}, {D, "C", 60}}));
    TInfoList mine;
    mine.Assign(Infos({{D, "A", 90}, {D, "B", 60}, {D, "C", 60}}));
    // B changed on disk, C removed there, and the disk's A and B carry text after their fields.
    const MergedDayRecords merged =
        MergeDayRecords(base, mine, {}, Infos({{D, "A", 60}, {D, "B", 120}}), {{0, "extra|"}, {1, "more|"}});
    ASSERT_EQ(merged.changed.size(), 2u);
    EXPECT_EQ(merged.changed[0], (RecordKey{D, "B"}));
    EXPECT_EQ(merged.changed[1], (RecordKey{D, "C"}));
    EXPECT_EQ(merged.tails, (RecordTails{{0, "extra|"}, {1, "more|"}}));
}

// The copy never lowers a time. A keeps 60 over 30 and gains the copy's note after a joint, B
// takes 120 over 90, and C, missing here, is added. taken is 3 because each of the copy's records
// changed the result.
TEST(DayRecordMerge, AConflictCopyAddsWhatTheListsLackAndTakesTheLargerTime)
{
    TInfoList mine;
    mine.Assign(Infos({{D, "A", 60, "here"}, {D, "B", 90}}));
    const MergedDayRecords merged =
        MergeDayRecordCopy(mine, {}, Infos({{D, "A", 30, "copy"}, {D, "B", 120}, {D - 1, "C", 5}}));
    EXPECT_EQ(Texts(merged.records),
              Texts(Infos({{D, "A", 60, std::string("here") + NoteJoint + "copy"}, {D, "B", 120}, {D - 1, "C", 5}})));
    EXPECT_EQ(merged.taken, 3u);
}

// A text already present as a joined part is not joined again, a different text such as "a b" is
// appended, and an empty first note gives just the second.
TEST(DayRecordMerge, NotesJoinedBeforeAreNotJoinedAgain)
{
    const std::string joined = JoinNotes("a", "b");
    EXPECT_EQ(joined, std::string("a") + NoteJoint + "b");
    EXPECT_EQ(JoinNotes(joined, "b"), joined);
    EXPECT_EQ(JoinNotes("b", joined), joined);
    EXPECT_EQ(JoinNotes(joined, "a b"), joined + NoteJoint + "a b");
    EXPECT_EQ(JoinNotes("", "b"), "b");
}

std::vector<AActDesc> Catalogue(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<AActDesc> list;
    for (const auto& [key, text] : entries)
        list.push_back(AActDesc{key, text});
    return list;
}

std::string CatalogueText(const std::vector<AActDesc>& list)
{
    std::string text;
    for (const AActDesc& entry : list)
        text += entry.ActNum + "=" + entry.Description + ";";
    return text;
}

// K1 was renamed on both sides, so this side's text is kept and the disk's becomes a collision. K2
// was renamed only there, so it is taken. K3 was removed here and K5 there, so both are dropped.
// K4 was removed here but is still used, so it stays. The order is the disk's entries, then K6,
// which is new here. changed holds the keys whose result differs from this side's list.
TEST(CatalogueMerge, TakesTheUnionKeepsThisDescriptionAndRemovesWhatOneSideRemoved)
{
    const auto base = Catalogue({{"K1", "one"}, {"K2", "two"}, {"K3", "three"}, {"K4", "four"}, {"K5", "five"}});
    // Here: K1 renamed, K3 deleted, K4 deleted (still used by a record), K6 added.
    const auto mine = Catalogue({{"K1", "one here"}, {"K2", "two"}, {"K5", "five"}, {"K6", "six"}});
    // There: K1 renamed too, K2 renamed, K5 deleted, K7 added.
    const auto disk =
        Catalogue({{"K1", "one there"}, {"K2", "two there"}, {"K3", "three"}, {"K4", "four"}, {"K7", "seven"}});
    const MergedCatalogue merged =
        MergeCatalogues(base, mine, disk, [](const std::string& key) { return key == "K4"; });
    EXPECT_EQ(CatalogueText(merged.entries), "K1=one here;K2=two there;K4=four;K7=seven;K6=six;");
    ASSERT_EQ(merged.collisions.size(), 1u);
    EXPECT_EQ(merged.collisions[0].other, "one there");
    EXPECT_EQ(merged.changed, (std::vector<std::string>{"K2", "K4", "K7", "K5"}));
    EXPECT_FALSE(merged.equalsDisk);
}

// The only difference is an entry added on disk, and the result equals the disk's catalogue.
TEST(CatalogueMerge, AnActivityAddedOnAnotherComputerArrivesAndNothingNeedsWriting)
{
    const auto base = Catalogue({{"K1", "one"}});
    const MergedCatalogue merged = MergeCatalogues(base, base, Catalogue({{"K1", "one"}, {"K2", "two"}}),
                                                   [](const std::string&) { return false; });
    EXPECT_EQ(CatalogueText(merged.entries), "K1=one;K2=two;");
    EXPECT_TRUE(merged.equalsDisk);
}

// K1 keeps this side's description, and the copy's differing text counts as one collision. K2 is
// added, which makes taken 1.
TEST(CatalogueMerge, AConflictCopyAddsItsActivities)
{
    const MergedCatalogue merged =
        MergeCatalogueCopy(Catalogue({{"K1", "one"}}), Catalogue({{"K1", "uno"}, {"K2", "two"}}));
    EXPECT_EQ(CatalogueText(merged.entries), "K1=one;K2=two;");
    EXPECT_EQ(merged.taken, 1u);
    EXPECT_EQ(merged.collisions.size(), 1u);
}

} // namespace
