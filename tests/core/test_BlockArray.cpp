#include <gtest/gtest.h>

#include <cstdint>

#include "report/BlockArray.h"

namespace {

struct Wide
{
    uint64_t index;
    char filler[40];
};

// Every element read back where it was put: through the doubling blocks and well into the large ones.
template <typename T, typename Make> void ExpectRoundTrip(BlockArray<T>& array, std::size_t count, Make make)
{
    for (std::size_t index = 0; index < count; ++index)
        array.push_back(make(index));
    ASSERT_EQ(array.size(), count);
    for (std::size_t index = 0; index < count; ++index)
        ASSERT_EQ(array[index].index, make(index).index) << "at " << index;
}

} // namespace

TEST(BlockArray, GivesBackEveryElementAcrossBlocksAndAfterReuse)
{
    const auto make = [](std::size_t index) { return Wide{index * 7 + 1, {}}; };
    BlockArray<Wide> array;
    ExpectRoundTrip(array, 200'000, make); // 9.6 MB: several blocks of each kind

    // A smaller report made again in the same memory, then its spare blocks given back.
    array.Clear();
    EXPECT_TRUE(array.empty());
    ExpectRoundTrip(array, 1'000, [](std::size_t index) { return Wide{index + 5, {}}; });
    array.ReleaseSpare();
    EXPECT_EQ(array[999].index, 1'004u);
    for (std::size_t index = 1'000; index < 100'000; ++index) // on after the given-back blocks
        array.push_back(make(index));
    EXPECT_EQ(array[99'999].index, make(99'999).index);
    EXPECT_EQ(array[999].index, 1'004u);

    BlockArray<Wide> moved(std::move(array));
    EXPECT_EQ(moved.size(), 100'000u);
    EXPECT_EQ(moved[50'000].index, make(50'000).index);
    array.push_back(make(3)); // the moved-from array is empty and usable
    EXPECT_EQ(array.size(), 1u);
    EXPECT_EQ(array[0].index, make(3).index);
}
