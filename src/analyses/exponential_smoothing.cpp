/*
 * Writes an exponentially smoothed copy of each selected column to an output worksheet. The
 * constant is checked before runOutputSheetAnalysis takes over; the predicate passed to it accepts
 * every column, and smoothColumn fills one output column per variable.
 */
#include "analyses/exponential_smoothing.h"

#include <cstddef>
#include <string_view>

#include "analyses/output_sheet.h"
#include "common/numbers.h"
#include "worksheet/grid_store.h"

namespace {

bool constantValid(const std::string& text)
{
    FieldChecks checks;
    if (!checks.require(isRealField(text), kConstantMessage))
        return false;
    // Read only after the text has proved to be a real number, so the range test never sees
    // unparsed input.
    const long double a = plainValue(text);
    return checks.require(a >= 0 && a <= 1, kConstantRangeMessage);
}

// Each smoothed value is kept only as its General text, and the next one is
// computed from that text read back.
void smoothColumn(OutputSheet& output, const PickedVariable& variable, const std::vector<long double>& x,
                  const std::string& constantText)
{
    const long double a = storeReal48(toReal(constantText));
    output.holdRows(3);
    const std::size_t column = output.addColumn(variable, ".ES");
    GridStore& grid = output.grid();
    grid.reserveRows(column, x.size() + 2);
    // The first observation is copied as cell text and seeds the recursion. With a = 0.1 and data
    // 10, 20, row 2 holds 10 and row 3 gets 0.1 * 20 + 0.9 * 10 = 11.
    grid.setCell(column, 2, variable.sheet.grid->cell(variable.column, 2));
    for (std::size_t i = 1; i < x.size(); ++i) {
        // Row 1 is not data and x is zero-based, so x[i] belongs to row i + 2.
        const std::size_t row = i + 2;
        output.holdRows(row + 2);
        const long double previous = toReal(grid.cell(column, row - 1));
        grid.setCell(column, row, formatGeneral(checkedResult(a * x[i] + (1 - a) * previous)));
    }
}

}  // namespace

void runExponentialSmoothing(const AnalysisRun& run, const ExponentialSmoothingInput& input)
{
    if (!constantValid(input.constantText))
        return;
    runOutputSheetAnalysis(
        run, input.selected, [](const std::vector<long double>&) { return true; },
        [&input](OutputSheet& output, const PickedVariable& variable, const std::vector<long double>& values) {
            smoothColumn(output, variable, values, input.constantText);
        });
}

SpinStep constantSpin()
{
    return {[](std::string_view text) { return isRealField(text); }, [](std::string_view) { return kConstantMessage; },
            0.01L, [](long double value) { return value > 0; }, [](long double value) { return value < 1; }};
}
