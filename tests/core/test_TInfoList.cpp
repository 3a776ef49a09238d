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
// same whether the list finds the days' runs itself or a load hands them over, in one part or in two.
TEST(InfoListIndex, FindsEveryRecordOfADayInListOrder)
{
    for (const int parts : {0, 1, 2}) {
        SCOPED_TRACE(parts == 0 ? "runs found" : parts == 1 ? "runs given" : "runs given, two parts");
        std::vector<AInfo> records;
        std::vector<AInfo> later;
        const double days[] = {10, 10, 11, 10, 12, 12, 11};
        for (std::size_t i = 0; i < std::size(days); ++i)
            (parts == 2 && i >= 4 ? later : records).push_back({days[i], "K" + std::to_string(i), 0, {}});
        TInfoList list;
        if (parts == 0)
            list.Assign(std::move(records));
        else
            list.Assign(std::move(records), {{10, 2}, {11, 1}, {10, 1}, {12, 2}, {11, 1}}, std::move(later));
        list.Add({10, "K7", 0, {}});
        list.Add({13, "K8", 0, {}});
        list.SetTimeAndNote(5, 0.5, "later");

        std::string keys;
        for (const AInfo& info : list)
            keys += info.ActNum.str();
        EXPECT_EQ(keys, "K0K1K2K3K4K5K6K7K8");
        EXPECT_EQ(list.size(), 9u);
        EXPECT_EQ(list[5].Note, "later");
        EXPECT_EQ(list[8].ActNum, "K8");

        EXPECT_EQ(Positions(list, 10), (std::vector<std::size_t>{0, 1, 3, 7}));
        EXPECT_EQ(Positions(list, 11), (std::vector<std::size_t>{2, 6}));
        EXPECT_EQ(Positions(list, 12), (std::vector<std::size_t>{4, 5}));
        EXPECT_EQ(Positions(list, 13), (std::vector<std::size_t>{8}));
        EXPECT_TRUE(list.IndicesOfDay(14).empty());
        EXPECT_EQ(list.IndicesOfDay(10).size(), 4u);

        const std::vector<AInfo> released = list.Release();
        ASSERT_EQ(released.size(), 9u);
        EXPECT_EQ(released[5].Note, "later");
        EXPECT_EQ(released[8].ActNum, "K8");
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(list.IndicesOfDay(10).empty());
        EXPECT_TRUE(list.begin() == list.end());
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
