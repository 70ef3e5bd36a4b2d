/*
 * Takes texts from ParallelTexts by former and index and compares them with direct calls, up to an
 * index whose former throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/numbers.h"
#include "common/parallel_texts.h"

TEST(ParallelTexts, TextsComeInOrderAsOneCallGivesEachAndAFailureStopsTheLoopWhereItWould)
{
    const std::size_t count = 100003; // many batches and a short last one
    auto general = [](std::size_t i) { return formatGeneral(static_cast<long double>(i) / 7.0L); };
    // The error must wait until the loop itself is at 54321; thrown sooner, it would leave reached
    // smaller.
    auto label = [](std::size_t i) {
        if (i == 54321)
            throw std::runtime_error("text " + std::to_string(i));
        return std::to_string(i);
    };
    ParallelTexts texts(count, {general, label});
    std::size_t reached = 0;
    try {
        for (; reached < count; ++reached) {
            ASSERT_EQ(texts.take(0, reached), general(reached));
            ASSERT_EQ(texts.take(1, reached), std::to_string(reached));
        }
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "text 54321");
    }
    EXPECT_EQ(reached, 54321u);
}

TEST(ParallelTexts, ALoopLeftEarlyEndsTheForming)
{
    // One text of a million is taken, so the destructor must cope with the rest untaken.
    ParallelTexts texts(1000000, {[](std::size_t i) { return std::to_string(i); }});
    EXPECT_EQ(texts.take(0, 0), "0");
}
