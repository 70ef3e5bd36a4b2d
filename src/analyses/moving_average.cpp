/*
 * Turns the terms field and the selected variables into columns of moving averages on a new output
 * worksheet. runMovingAverage checks the text first, then hands two callbacks to
 * runOutputSheetAnalysis: one refuses a series shorter than the window, the other writes the
 * column through averageColumn. The refusal has to come first, because averageColumn reads a full
 * window without looking at the length.
 */
#include "analyses/moving_average.h"

#include <cstddef>

#include "analyses/output_sheet.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "worksheet/grid_store.h"

namespace {

bool termsValid(const std::string& text)
{
    FieldChecks checks;
    if (!checks.require(isRealField(text), kTermsMessage))
        return false;
    const long double terms = plainValue(text);
    return checks.require(terms > 0 && terms <= 50, kTermsRangeMessage);
}

// Output data point p (grid row p + 1) is the mean of source points p to
// p + terms - 1; the window's sum moves one row at a time.
void averageColumn(OutputSheet& output, const PickedVariable& variable, const std::vector<long double>& x,
                   const std::string& termsText)
{
    // Converted before the column is named, so a text that fails here leaves no heading behind.
    const int terms = int16Value(termsText);
    const std::size_t n = static_cast<std::size_t>(terms);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum = storeDouble(sum + x[i]);
    double mean = storeDouble(static_cast<long double>(sum) / terms);
    const std::size_t column = output.addColumn(variable, ".MA");
    GridStore& grid = output.grid();
    output.holdRows(n + 4);
    // The last mean lands in row size - n + 2, counted from row 0: 5 values with 3 terms fill rows
    // 2 to 4 and need 5 rows.
    grid.reserveRows(column, x.size() - n + 3);
    grid.setCell(column, 2, formatGeneral(mean));
    for (std::size_t i = n; i < x.size(); ++i) {
        // Adds the new value and drops the oldest before rounding to double once. For 2, 4, 6, 8
        // with 3 terms the sum goes from 12 to 18, and the mean 6 lands in row 3.
        sum = storeDouble((x[i] + sum) - x[i - n]);
        mean = storeDouble(static_cast<long double>(sum) / terms);
        output.holdRows(i + 4);
        grid.setCell(column, i + 3 - n, formatGeneral(mean));
    }
}

}  // namespace

void runMovingAverage(const AnalysisRun& run, const MovingAverageInput& input)
{
    if (!termsValid(input.termsText))
        return;
    const long double terms = plainValue(input.termsText);
    runOutputSheetAnalysis(
        run, input.selected,
        [terms](const std::vector<long double>& values) {
            if (static_cast<long double>(values.size()) >= terms)
                return true;
            messageBoxes().error("Insufficient Number Of Data Points");
            return false;
        },
        [&input](OutputSheet& output, const PickedVariable& variable, const std::vector<long double>& values) {
            averageColumn(output, variable, values, input.termsText);
        });
}

SpinStep termsSpin()
{
    return {[](std::string_view text) { return isRealField(text); }, [](std::string_view) { return kTermsMessage; },
            1.0L, [](long double value) { return value > 0; }, [](long double value) { return value < 50; }};
}
