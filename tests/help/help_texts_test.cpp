/*
 * Checks the help texts line by line without any window, above all the blanks and spellings that a
 * tidy-up could lose.
 */
#include <gtest/gtest.h>

#include "help/help_texts.h"

TEST(HelpTexts, UsageRulesKeepTheirLinesAndTrailingBlanks)
{
    const auto& lines = usageRulesText();
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], std::string(47, ' ') + "Important Usage Rules for Quorvel");
    EXPECT_EQ(lines[12], " ");
    EXPECT_EQ(lines[26], "8. After making regression, the program itself creates a new worksheet and puts the       ");
    EXPECT_EQ(lines[27], "trend-removed version of the original variables in this new worksheet. If you are doing  multi-step ");
    EXPECT_EQ(lines[36], "");
}

TEST(HelpTexts, InstructionsKeepQuotesAmpersandAndTypingErrors)
{
    const auto& lines = instructionsText();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], std::string(36, ' ') + "Instructions For Graphical Inspections");
    EXPECT_EQ(lines[4], "when one deals with highly non-stationary ,transient dynamics (such as S-shaped or ");
    // The first 26 characters end just after "pattern", so this check says nothing about the rest
    // of the line.
    EXPECT_EQ(lines[8].substr(0, 26), "for real&simulated pattern");
    EXPECT_EQ(lines[14], "graphs, one can again \"mark\" these two maxima by two markers and later choose the \"distance\"");
    EXPECT_EQ(lines[16], " ");
}
