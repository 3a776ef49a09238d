// The compact lists the merge base keeps its records in must give back every value as a plain list would, also
// after values come and go in the middle and across the 64-record words.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "store/NarrowNumbers.h"
#include "store/SparseColumn.h"

TEST(SparseColumn, GivesWhatAPlainListGivesThroughSetsThatAddAndRemoveValues)
{
    SparseColumn<uint32_t> column;
    std::vector<uint32_t> plain;
    std::mt19937 random(7);
    // Mostly zeros, as records without a note are.
    const auto next = [&random] { return random() % 4 == 0 ? static_cast<uint32_t>(random() | 1u) : 0u; };
    for (int i = 0; i < 1000; ++i) {
        const uint32_t value = next();
        column.PushBack(value);
        plain.push_back(value);
    }
    for (int i = 0; i < 3000; ++i) {
        const std::size_t at = random() % plain.size();
        const uint32_t value = next();
        column.Set(at, value);
        plain[at] = value;
        if (i % 500 == 0) {
            column.PushBack(value);
            plain.push_back(value);
        }
    }
    ASSERT_EQ(column.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(column[i], plain[i]) << "at " << i;
}

TEST(SparseColumn, KeepsNegativeValuesAndTheLastRecordOfAWord)
{
    SparseColumn<int32_t> column;
    for (int i = 0; i < 130; ++i)
        column.PushBack(0);
    column.Set(63, -5);
    column.Set(64, 7);
    column.Set(129, 9);
    column.Set(0, 1);
    EXPECT_EQ(column[0], 1);
    EXPECT_EQ(column[63], -5);
    EXPECT_EQ(column[64], 7);
    EXPECT_EQ(column[129], 9);
    column.Set(63, 0);
    EXPECT_EQ(column[63], 0);
    EXPECT_EQ(column[64], 7);
    EXPECT_EQ(column[129], 9);
}

TEST(NarrowNumbers, WidensForALargeNumberAndKeepsTheEarlierOnes)
{
    NarrowNumbers numbers;
    const std::vector<uint32_t> values = {0, 255, 3, 256, 65535, 70000, 12, UINT32_MAX};
    for (std::size_t i = 0; i < values.size(); ++i) {
        numbers.PushBack(values[i]);
        for (std::size_t j = 0; j <= i; ++j)
            ASSERT_EQ(numbers[j], values[j]) << "after " << values[i] << ", at " << j;
    }
    EXPECT_EQ(numbers.size(), values.size());
}
