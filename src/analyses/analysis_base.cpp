/*
 * Collects the checks, column conversions and report lines that the analyses build on. Failures
 * take two routes: a refused input shows a message and comes back as false or nullopt, while a
 * range error or some conversion errors leave as exceptions. Lookups and conversions stop at the
 * first failure, so a caller gets either a complete result or none.
 */
#include "analyses/analysis_base.h"

#include "analyses/stats/column_statistics.h"
#include "common/command_error.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "results/report_sink.h"
#include "worksheet/worksheet_grid.h"

bool FieldChecks::require(bool valid, const std::string& message)
{
    // Only the message is skipped after a failure: the caller has already evaluated the condition.
    // A test that relies on an earlier one therefore needs passed() asked first, as
    // amplitudeFieldsValid does before its division.
    if (passed_ && !valid) {
        messageBoxes().error(message);
        passed_ = false;
    }
    return passed_;
}

bool FieldChecks::also(bool valid, const std::string& message)
{
    // A valid check leaves an earlier failure standing, because passed_ is never set back to true.
    if (!valid) {
        messageBoxes().error(message);
        passed_ = false;
    }
    return passed_;
}

// Takes a long long so that a sum or difference of field values can be tested before it is
// narrowed: 32767 passes, 32768 throws.
int checkedInt16(long long value)
{
    if (value < -32768 || value > 32767)
        throw CommandError(kRangeCheckError);
    return static_cast<int>(value);
}

int int16Value(std::string_view text) { return checkedInt16(toInteger(text)); }

std::optional<SeriesPair> lookUpSeriesPair(Workbench& bench, const std::vector<std::string>& selected)
{
    std::optional<PickedVariable> first = lookUpSeries(bench, selected, 0);
    if (!first)
        return std::nullopt;
    std::optional<PickedVariable> second = lookUpSeries(bench, selected, 1);
    if (!second)
        return std::nullopt;
    return SeriesPair{std::move(*first), std::move(*second)};
}

bool dataPointsMatch(const PickedVariable& a, const PickedVariable& b)
{
    if (countDataPoints(*a.sheet.grid, a.column) == countDataPoints(*b.sheet.grid, b.column))
        return true;
    messageBoxes().error("Number Of Data Points Does Not Match");
    return false;
}

std::optional<ModelAndReal> lookUpModelAndReal(Workbench& bench, const std::vector<std::string>& selected)
{
    std::optional<SeriesPair> pair = lookUpSeriesPair(bench, selected);
    // The empty pair is tested first, since dataPointsMatch needs both series.
    if (!pair || !dataPointsMatch(pair->first, pair->second))
        return std::nullopt;
    return ModelAndReal{std::move(pair->first), std::move(pair->second)};
}

std::optional<std::vector<long double>> checkedColumnValues(const PickedVariable& variable)
{
    const GridStore& grid = *variable.sheet.grid;
    try {
        std::vector<long double> values = columnValues(grid, variable.column);
        // Conversion runs before this count, so a column with a bad cell goes to the handler below
        // instead of being judged as empty.
        if (countdata(grid, variable.column) == 0)
            return std::nullopt;
        return values;
    } catch (const ConversionError&) {
        // Only now run the check, for its message; a bad cell it does not
        // reach (beyond the row count) abandons the command as before.
        if (checkcolumn(grid, variable.sheet.number, variable.column))
            throw;
        return std::nullopt;
    }
}

std::optional<std::vector<std::vector<long double>>> checkedColumnValues(const std::vector<PickedVariable>& picked)
{
    std::vector<std::vector<long double>> values;
    for (const PickedVariable& variable : picked) {
        std::optional<std::vector<long double>> checked = checkedColumnValues(variable);
        if (!checked)
            return std::nullopt;
        // Appended in the order of picked, so values[i] belongs to picked[i]; runEachVariable and
        // valuesOf rely on that pairing.
        values.push_back(std::move(*checked));
    }
    return values;
}

const std::vector<long double>& valuesOf(const std::vector<PickedVariable>& picked,
                                         const std::vector<std::vector<long double>>& values,
                                         const PickedVariable& variable)
{
    // The loop has no end test of its own: for a column not in picked, at(i) throws
    // std::out_of_range. The returned reference points into values and lives only as long as that
    // vector.
    for (std::size_t i = 0;; ++i)
        if (picked.at(i).sheet.grid == variable.sheet.grid && picked[i].column == variable.column)
            return values.at(i);
}

std::string labelLine(const PickedVariable& variable) { return "Data Label:" + std::string(1, TAB) + variable.name; }

std::string bareLabelLine(const PickedVariable& variable) { return "Data Label" + std::string(1, TAB) + variable.name; }

std::string locationLine(const PickedVariable& variable)
{
    return "Location:" + std::string(2, TAB) + "WorkSheet " + std::to_string(variable.sheet.number) + " Column:" +
           variable.columnTitle;
}

void appendHeading(ReportSink& sink, std::string_view title)
{
    sink.appendLine(" ");
    sink.appendLine(std::string(title));
    sink.appendLine(" ");
}

void appendVariableLines(ReportSink& sink, const PickedVariable& variable)
{
    sink.appendLine(labelLine(variable));
    sink.appendLine(locationLine(variable));
}

bool requireVariance(double c0, const std::string& key)
{
    // An exact comparison, so a tiny nonzero c0 passes. Callers divide by c0 afterwards and must
    // stop on false.
    if (c0 != 0.0)
        return true;
    messageBoxes().error(key + " Has No Variance");
    return false;
}
