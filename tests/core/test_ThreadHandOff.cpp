#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ThreadHandOff.h"

// Items reach the consumer whole and in order, also when their memory goes round between the two threads: a
// recycled item never carries what it held before into the next one.
TEST(ThreadHandOffTest, ConsumesEveryItemInOrderWithRecycledMemory)
{
    for (const std::size_t waitingAtMost : {std::size_t(1), std::size_t(1000)}) {
        std::vector<std::string> consumed;
        ThreadHandOff<std::string> handOff(
            [&consumed](std::string& item) {
                consumed.push_back(item);
                item.clear();
            },
            waitingAtMost);
        std::string item;
        for (int i = 0; i < 500; ++i) {
            item += std::to_string(i);
            handOff.Put(item);
            EXPECT_TRUE(item.empty());
        }
        handOff.Finish();
        ASSERT_EQ(consumed.size(), 500u) << waitingAtMost;
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(consumed[static_cast<std::size_t>(i)], std::to_string(i)) << waitingAtMost;
    }
}

// A consumer that fails stops the hand-off: the maker learns it at a later Put at the latest at Finish, and no item
// after the failing one is consumed.
TEST(ThreadHandOffTest, ConsumerFailureReachesTheMaker)
{
    int consumed = 0;
    ThreadHandOff<int> handOff(
        [&consumed](int& item) {
            if (item == 3)
                throw std::runtime_error("disk full");
            ++consumed;
        },
        1);
    const auto putAll = [&handOff] {
        for (int i = 0; i < 100000; ++i) {
            int item = i;
            handOff.Put(item);
        }
        handOff.Finish();
    };
    try {
        putAll();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk full");
    }
    EXPECT_EQ(consumed, 3);
    EXPECT_THROW(handOff.Finish(), std::runtime_error);
}
