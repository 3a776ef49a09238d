#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/TInfoList.h"

namespace {

std::vector<std::size_t> Positions(const TInfoList& list, int32_t day)
{
    std::vector<std::size_t> positions;
    for (const std::size_t index : list.IndicesOfDay(day))
        positions.push_back(index);
    return positions;
}

} // namespace

// A day's records are found in list order however they lie: in one run, apart, or added after a reload; the
// same whether the list finds the days' runs itself or a load hands them over.
TEST(InfoListIndex, FindsEveryRecordOfADayInListOrder)
{
    for (const bool runsGiven : {false, true}) {
        SCOPED_TRACE(runsGiven ? "runs given" : "runs found");
        std::vector<AInfo> records;
        for (const double day : {10, 10, 11, 10, 12, 12, 11})
            records.push_back({day, "K", 0, {}});
        TInfoList list;
        if (runsGiven)
            list.Assign(std::move(records), {{10, 2}, {11, 1}, {10, 1}, {12, 2}, {11, 1}});
        else
            list.Assign(std::move(records));
        list.Add({10, "K2", 0, {}});
        list.Add({13, "K2", 0, {}});

        EXPECT_EQ(Positions(list, 10), (std::vector<std::size_t>{0, 1, 3, 7}));
        EXPECT_EQ(Positions(list, 11), (std::vector<std::size_t>{2, 6}));
        EXPECT_EQ(Positions(list, 12), (std::vector<std::size_t>{4, 5}));
        EXPECT_EQ(Positions(list, 13), (std::vector<std::size_t>{8}));
        EXPECT_TRUE(list.IndicesOfDay(14).empty());
        EXPECT_EQ(list.IndicesOfDay(10).size(), 4u);

        list.Clear();
        EXPECT_TRUE(list.IndicesOfDay(10).empty());
    }
}

// A note is kept as given, an empty one as nothing; copies are independent.
TEST(InfoListIndex, NotesKeepTheirTextAndChangeOnlyWhereSet)
{
    TInfoList list;
    list.Add({10, "K", 0, "first draft"});
    list.Add({10, "K2", 0, {}});
    const TInfoList copy = list;
    list.SetTimeAndNote(0, 0.5, "");
    list.SetTimeAndNote(1, 0.25, std::string(40, 'n'));

    EXPECT_TRUE(list[0].Note.empty());
    EXPECT_EQ(list[1].Note, std::string(40, 'n'));
    EXPECT_EQ(copy[0].Note, "first draft");
    EXPECT_TRUE(copy[1].Note.empty());
    EXPECT_EQ("  " + copy[0].Note, "  first draft");
}
