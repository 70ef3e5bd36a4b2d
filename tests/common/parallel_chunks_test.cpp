/*
 * Checks that forEachChunk passes every index to its body exactly once and rethrows the error of
 * the lowest failing range, whichever range fails first in time. The same rule is then tested
 * through checkcolumn and columnValues on a column of 400000 values. The last test lowers the
 * address space limit in a child process, where the loop must still finish when no thread can be
 * started.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "analyses/stats/column_statistics.h"
#include "common/command_error.h"
#include "common/message_boxes.h"
#include "common/parallel_chunks.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_grid.h"

TEST(ParallelChunks, CoverEveryIndexOnceAndRethrowTheEarliestError)
{
    // Atomic, so that an index given to two threads at once would count as 2 instead of being a
    // data race.
    std::vector<std::atomic<int>> seen(1000003);
    forEachChunk(seen.size(), 1000, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            ++seen[i];
    });
    for (const auto& s : seen)
        ASSERT_EQ(s, 1);

    try {
        forEachChunk(1000000, 1000, [](std::size_t begin, std::size_t end) {
            if (begin <= 700000 && 700000 < end)
                throw std::runtime_error("late");
            if (begin <= 300000 && 300000 < end)
                throw std::runtime_error("early");
        });
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "early");
    }
}

// Long columns are checked and converted in chunks: the error is still the first bad cell's.
TEST(ParallelChunks, LongColumnsReportTheirFirstBadCell)
{
    GridStore grid;
    titleNewGrid(grid);
    growRowsTo(grid, 400001);
    // Row 1 is not read as a value: "y" is no number, yet the error expected comes from row
    // 200000.
    grid.setCell(1, 1, "y");
    for (std::size_t row = 2; row <= 400001; ++row)
        grid.setCell(1, row, std::to_string(row));
    grid.setCell(1, 300000, "late");
    grid.setCell(1, 200000, "early");
    // Bad cells in the later chunks too: whichever chunk ends first, the earliest cell is reported.
    for (std::size_t row = 250000; row <= 400001; row += 30000)
        grid.setCell(1, row, "later");
    // Thread timing differs between runs, so one pass would prove little.
    for (int run = 0; run < 10; ++run) {
        ScopedRecordingBoxes boxes;
        EXPECT_FALSE(checkcolumn(grid, 1, 1));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "early in WorkSheet 1 Column A is not a valid float value");
    }
    try {
        columnValues(grid, 1);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'early' is not a valid floating point value");
    }
}

namespace {
// The address space the process holds now, in bytes.
rlim_t addressSpaceInUse()
{
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// With no room for another thread's stack every chunk runs on the caller.
void coverEveryIndexWithoutNewThreads()
{
    std::vector<int> seen(1000000);
    // Taken after the vector is allocated. The 2 MiB left over are less than the usual 8 MiB
    // thread stack on Linux.
    const rlimit tight{addressSpaceInUse() + (2 << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &tight);
    forEachChunk(seen.size(), 1000, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            ++seen[i];
    });
    // The parent sees only the exit code: 2 for a wrong count, 0 for success.
    for (int s : seen)
        if (s != 1)
            std::_Exit(2);
    std::_Exit(0);
}
}  // namespace

TEST(ParallelChunks, ARefusedThreadLeavesItsChunksToTheCaller)
{
    // "fast" forks without starting the program again, and the lowered limit ends with the child.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(coverEveryIndexWithoutNewThreads(), ::testing::ExitedWithCode(0), "");
}
