/*
 * Checks moving averages and exponential smoothing, which read selected worksheet columns and
 * write a new output sheet instead of report lines. SmoothingRun fills the source columns, starts
 * either smoothing and reads the output back as text. Refused input gives one message and no
 * sheet, while a moving average over a fractional number of terms fails after its sheet is made.
 * Both smoothings also update the multistep state, which is shared between tests and so is set and
 * cleared around its own test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "analysis_fixture.h"
#include "analyses/exponential_smoothing.h"
#include "analyses/moving_average.h"
#include "analyses/multistep_state.h"
#include "common/command_error.h"
#include "worksheet/worksheet_grid.h"

namespace {

using Values = std::vector<std::string>;

// A fixture with the two smoothings as calls. The source columns start at column B of worksheet 1,
// as the keys in the tests show, while the output starts at column A.
struct SmoothingRun : ColumnsFixture {
    explicit SmoothingRun(const Columns& columns) : ColumnsFixture(columns) {}
    void average(const std::string& terms, std::vector<std::string> selected)
    {
        runMovingAverage(run(), {terms, std::move(selected)});
    }
    void smooth(const std::string& constant, std::vector<std::string> selected)
    {
        runExponentialSmoothing(run(), {constant, std::move(selected)});
    }
    // The output column's data cells, rows 2 down to the last written one.
    Values column(std::size_t c) { return columnTexts(output(), c); }
    // Row 0 holds the column letters and row 1 the names, so data starts at row 2. Reading stops
    // at the first empty cell, so a gap in a column would hide the values below it.
    static Values columnTexts(const GridStore& grid, std::size_t c)
    {
        Values texts;
        for (std::size_t row = 2; !grid.cell(c, row).empty(); ++row)
            texts.emplace_back(grid.cell(c, row));
        return texts;
    }
};

Values counting(int n)
{
    Values values;
    for (int i = 1; i <= n; ++i)
        values.push_back(std::to_string(i));
    return values;
}

TEST(MovingAverage, MeansOfEachWindowAndTheRowCount)
{
    struct Case {
        std::string terms;
        Values means;
        std::size_t rows;
    };
    // Five values with t terms give 5 - t + 1 means, written from row 2 without a gap: for 2 terms
    // (1 + 2) / 2 = 1.5 up to (4 + 5) / 2 = 4.5, and for 5 terms the one mean 15 / 5 = 3.
    const Case cases[] = {
        {"2", {"1.5", "2.5", "3.5", "4.5"}, 8},
        {"5", {"3"}, 9},
        {"1", {"1", "2", "3", "4", "5"}, 8},
    };
    for (const Case& c : cases) {
        SmoothingRun run({{"x", counting(5)}});
        run.average(c.terms, {"x.W1.B"});
        EXPECT_TRUE(run.closed) << c.terms;
        EXPECT_TRUE(run.messages().empty()) << c.terms;
        EXPECT_TRUE(run.bench.lines.empty());
        EXPECT_EQ(run.output().cell(1, 1), "x.MA");
        EXPECT_EQ(run.column(1), c.means) << c.terms;
        EXPECT_EQ(run.output().rowCount(), c.rows) << c.terms;
    }
}

TEST(MovingAverage, RefusedFieldsAndShortColumnsMakeNothing)
{
    struct Case {
        std::string terms;
        std::vector<std::pair<std::string, Values>> columns;
        std::string message;
    };
    // Terms of 50 or less and above 0 pass the range check, fractions included: 5.5 is compared
    // with the 4 values and found too large. In the last two rows x would do but y does not, and
    // one bad column stops the whole run before a sheet is made.
    const Case cases[] = {
        {"51", {{"x", counting(5)}}, kTermsRangeMessage},
        {"-1", {{"x", counting(5)}}, kTermsRangeMessage},
        {"0", {{"x", counting(5)}}, kTermsRangeMessage},
        {"abc", {{"x", counting(5)}}, kTermsMessage},
        {"5.5", {{"x", counting(4)}}, "Insufficient Number Of Data Points"},
        {"3", {{"x", counting(5)}, {"y", counting(2)}}, "Insufficient Number Of Data Points"},
        {"2", {{"x", counting(5)}, {"y", {"1", "a"}}}, "a in WorkSheet 1 Column C is not a valid float value"},
    };
    for (const Case& c : cases) {
        SmoothingRun run(c.columns);
        run.average(c.terms, {"x.W1.B", "y.W1.C"});
        EXPECT_EQ(run.messages(), std::vector<std::string>{c.message}) << c.terms;
        EXPECT_TRUE(run.bench.outputSheets.empty()) << c.terms;
        EXPECT_FALSE(run.closed) << c.terms;
    }
}

TEST(MovingAverage, FractionalTermsFailOnceTheOutputSheetIsMade)
{
    // These texts pass the checks without a message and fail on conversion to a whole number, even
    // 2.0, whose value is whole. The output sheet made by then remains.
    for (const char* terms : {"2.5", "0.5", "2.0"}) {
        SmoothingRun run({{"x", counting(5)}});
        EXPECT_THROW(run.average(terms, {"x.W1.B"}), ConversionError) << terms;
        EXPECT_TRUE(run.messages().empty());
        EXPECT_EQ(run.bench.outputSheets.size(), 1u) << terms;
        EXPECT_FALSE(run.closed);
    }
}

// The row count follows the longest column and the sheet widens past its
// 19 variable columns, in both smoothings.
TEST(Smoothings, OutputSheetNeverShrinksAndWidens)
{
    // The entries here, the suffixes and the first value counts share the index kind and must stay
    // in the same order. Ten values give 9 means of 2 terms but 10 smoothed values, as smoothing
    // keeps the first one.
    const std::function<void(SmoothingRun&, std::vector<std::string>)> runs[] = {
        [](SmoothingRun& run, std::vector<std::string> selected) { run.average("2", std::move(selected)); },
        [](SmoothingRun& run, std::vector<std::string> selected) { run.smooth("0.5", std::move(selected)); },
    };
    const char* suffixes[] = {".MA", ".ES"};
    const std::size_t firstValues[] = {9, 10};
    for (int kind = 0; kind < 2; ++kind) {
        SmoothingRun run({{"ten", counting(10)}, {"six", counting(6)}});
        runs[kind](run, {"ten.W1.B", "six.W1.C"});
        EXPECT_EQ(run.output().rowCount(), 13u) << suffixes[kind];
        EXPECT_EQ(run.column(1).size(), firstValues[kind]) << suffixes[kind];

        SmoothingRun wide({});
        GridStore& sheet = wide.bench.sheet(1);
        // The source sheet has to be widened before it is filled. The 21 variables take columns 1
        // to 21, and with the letter cells of row 0 reaching U at column 21 the output has 22
        // columns, counting column 0.
        growColumnsTo(sheet, 21);
        std::vector<std::string> selected;
        for (std::size_t c = 1; c <= 21; ++c) {
            std::string name = std::to_string(c);
            name.insert(0, 1, 'v');
            // Two values are the least that an average of 2 terms accepts.
            AnalysisFixture::fill(sheet, c, name, {"1", "2"});
            selected.push_back(VariableKey(sheet, 1, c));
        }
        runs[kind](wide, selected);
        ASSERT_TRUE(wide.closed);
        EXPECT_EQ(wide.output().columnCount(), 22u);
        EXPECT_EQ(wide.output().cell(21, 0), "U");
        EXPECT_EQ(wide.output().cell(21, 1), "v21" + std::string(suffixes[kind]));
    }
}

TEST(Smoothings, MultistepKeysNameTheOutputColumnsOfEntriesZeroAndOne)
{
    struct Case {
        std::vector<std::string> selected;
        std::string first, second;
    };
    // Output columns follow the worksheet, so y stays in column B when it is selected first, yet
    // the first key then names y. Unless both entries 0 and 1 have an output column, the two old
    // keys stay as they were, even if one entry was found.
    const Case cases[] = {
        {{"x.W1.B", "y.W1.C"}, "x.S.W2.A", "y.S.W2.B"},
        {{"y.W1.C", "x.W1.B"}, "y.S.W2.B", "x.S.W2.A"},
        {{"x.W1.B"}, "old1", "old2"},
        {{"x.W1.B", "gone.W9.A"}, "old1", "old2"},
    };
    for (const char* suffix : {"MA", "ES"})
        for (const Case& c : cases) {
            // Known old keys are set anew in each round, so an untouched state can be told from
            // one written by the round before.
            multiStepState() = {0, "old1", "old2"};
            SmoothingRun run({{"x", {"1", "2"}}, {"y", {"3", "5", "4"}}});
            if (std::string(suffix) == "MA")
                run.average("1", c.selected);
            else
                run.smooth("0.1", c.selected);
            // Puts the real suffix in place of S, so that x.S.W2.A becomes x.MA.W2.A. The old keys
            // must be passed through: they hold no .S. and replace would throw on the failed find.
            auto named = [suffix](std::string key) {
                if (key.rfind("old", 0) != 0)
                    key.replace(key.find(".S."), 3, "." + std::string(suffix) + ".");
                return key;
            };
            EXPECT_EQ(multiStepState().MultiStepVariable1, named(c.first));
            EXPECT_EQ(multiStepState().MultiStepVariable2, named(c.second));
        }
    // The state outlives the test, so it is cleared for those that run later.
    multiStepState() = {};
}

TEST(ExponentialSmoothing, SmoothedValuesFromThePreviousText)
{
    struct Case {
        std::string constant;
        Values source, smoothed;
        std::size_t rows;
    };
    // The constant weighs the new value and the rest goes to the previous result: 0.5 * 20 + 0.5 *
    // 10 = 15, then 0.5 * 30 + 0.5 * 15 = 22.5. The first cell is copied as text, so 1.50 keeps
    // its zero, while later ones are written from numbers. The bounds 0 and 1 are accepted: 0
    // repeats the first value and 1 gives back the source.
    const Case cases[] = {
        {"0.5", {"10", "20", "30"}, {"10", "15", "22.5"}, 6},
        {"0.1", {"10", "20", "30"}, {"10", "11.0000000000002", "12.9000000000006"}, 6},
        {"0", {"1.50", "3", "7"}, {"1.50", "1.5", "1.5"}, 6},
        {"1", {"2.50", "3.0", "7"}, {"2.50", "3", "7"}, 6},
        {"0.5", {"4"}, {"4"}, 3},
    };
    for (const Case& c : cases) {
        SmoothingRun run({{"x", c.source}});
        run.smooth(c.constant, {"x.W1.B"});
        EXPECT_TRUE(run.closed);
        EXPECT_TRUE(run.bench.lines.empty());
        EXPECT_EQ(run.output().cell(1, 1), "x.ES");
        EXPECT_EQ(run.column(1), c.smoothed) << c.constant;
        EXPECT_EQ(run.output().rowCount(), c.rows) << c.constant;
    }
}

TEST(ExponentialSmoothing, RefusedConstantsMakeNothing)
{
    struct Case {
        std::string constant;
        std::string message;
    };
    // The refused values lie just outside the accepted range 0 to 1.
    const Case cases[] = {
        {"1.01", kConstantRangeMessage},
        {"-0.01", kConstantRangeMessage},
        {"abc", kConstantMessage},
    };
    for (const Case& c : cases) {
        SmoothingRun run({{"x", counting(3)}});
        run.smooth(c.constant, {"x.W1.B"});
        EXPECT_EQ(run.messages(), std::vector<std::string>{c.message}) << c.constant;
        EXPECT_TRUE(run.bench.outputSheets.empty());
        EXPECT_FALSE(run.closed);
    }
}

TEST(Smoothings, SpinButtonsStepWithinTheirBounds)
{
    struct Case {
        SpinStep spin;
        std::string text;
        bool up;
        std::string after;
    };
    // The terms step by 1 and the constant by 0.01. A field already at its bound keeps its text,
    // while 0.5 still takes a full step down to -0.5.
    const Case cases[] = {
        {termsSpin(), "49", true, "50"},   {termsSpin(), "50", true, "50"},   {termsSpin(), "0", false, "0"},
        {termsSpin(), "0.5", false, "-0.5"}, {termsSpin(), "1", false, "0"},
        {constantSpin(), "0.1", true, "0.11"}, {constantSpin(), "1", true, "1"}, {constantSpin(), "0", false, "0"},
        {constantSpin(), "0.1", false, "0.09"},
    };
    ScopedRecordingBoxes boxes;
    for (const Case& c : cases)
        EXPECT_EQ(stepField(c.text, c.spin, c.up), c.after) << c.text;
    // No box may have appeared so far, so the count of two below belongs to the two calls with
    // abc, which keep their text and show the message of their own field.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stepField("abc", termsSpin(), true), "abc");
    EXPECT_EQ(stepField("abc", constantSpin(), false), "abc");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, kTermsMessage);
    EXPECT_EQ(boxes.shown[1].text, kConstantMessage);
}

}  // namespace
