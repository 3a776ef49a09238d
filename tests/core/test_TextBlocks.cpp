#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/TextBlocks.h"

namespace {

std::string TextNumber(std::size_t index)
{
    // Lengths from 0 to 96, and now and then one longer than any block.
    if (index % 20'000 == 7)
        return std::string(3u << 20, static_cast<char>('a' + index % 26));
    return std::string(index % 97, static_cast<char>('a' + index % 26)) + std::to_string(index);
}

void KeepAndCheck(TextBlocks& blocks, std::size_t first, std::size_t count)
{
    std::vector<std::string_view> kept;
    for (std::size_t index = first; index < first + count; ++index)
        kept.push_back(blocks.Keep(TextNumber(index)));
    for (std::size_t index = 0; index < count; ++index)
        ASSERT_EQ(kept[index], TextNumber(first + index)) << "text " << first + index;
}

} // namespace

// Each kept text stays whole and in place while more are kept, however long, and when the blocks are used again.
TEST(TextBlocks, KeepsEveryTextWholeAcrossBlocksAndAfterReuse)
{
    TextBlocks blocks;
    EXPECT_TRUE(blocks.Keep("").empty());
    KeepAndCheck(blocks, 0, 100'000);

    blocks.Clear();
    KeepAndCheck(blocks, 500, 300);
    blocks.ReleaseSpare();
    const std::string_view before = blocks.Keep("kept before more come");
    KeepAndCheck(blocks, 40'000, 30'000);
    EXPECT_EQ(before, "kept before more come");

    TextBlocks moved(std::move(blocks));
    EXPECT_EQ(before, "kept before more come"); // the memory went with the move
    EXPECT_EQ(blocks.Keep("after the move"), "after the move");
    blocks.Clear();
    blocks.ReleaseSpare();
    EXPECT_EQ(blocks.Keep("x"), "x");
}
