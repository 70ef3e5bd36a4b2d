/*
 * Tests the plain list of result lines without any window: its starting state, clearing, appending
 * and splitting edited text.
 */
#include <gtest/gtest.h>

#include "results/results_lines.h"

using Lines = std::vector<std::string>;

TEST(ResultsLines, StartsWithOneEmptyLineSoTheFirstReportFollowsIt)
{
    ResultsLines lines;
    EXPECT_EQ(lines.lines(), Lines{""});
    lines.appendLine("Moments");
    EXPECT_EQ(lines.lines(), (Lines{"", "Moments"}));
    EXPECT_EQ(lines.text(), "\nMoments");
}

// A cleared list differs from a new one, which holds one empty line.
TEST(ResultsLines, ClearLeavesNoLineAndTheNextAppendIsTheFirst)
{
    ResultsLines lines;
    lines.clear();
    EXPECT_TRUE(lines.lines().empty());
    lines.appendLine(" ");
    lines.appendLine("Data Label:\tx");
    EXPECT_EQ(lines.lines(), (Lines{" ", "Data Label:\tx"}));
}

TEST(ResultsLines, EditedTextIsSplitAtLineFeeds)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    // n line feeds give n + 1 lines, so "a\n" ends with an empty one. Empty text is the exception
    // and gives no line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"\n\n", {"", "", ""}},
    };
    for (const Case& c : cases) {
        ResultsLines lines;
        lines.setText(c.text);
        EXPECT_EQ(lines.lines(), c.lines) << c.text;
        EXPECT_EQ(lines.text(), c.text);
    }
}
