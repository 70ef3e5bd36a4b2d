#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/spin_step.h"
#include "common/workbench.h"
#include "worksheet/variable_picker.h"

class ReportSink;

// Field validation in the dialog's order: every check after the first failure
// is skipped, the first failure shows its message in the error box; a check
// made with `also` shows its message even after a failure (a dialog that
// shows two boxes one after the other).
//   FieldChecks checks;
//   checks.require(isIntegerField(from), lagMessage("From Lag", from));
//   checks.require(isIntegerField(to), lagMessage("To Lag", to));
//   if (!checks.passed()) return;
class FieldChecks {
public:
    // Returns whether every check so far passed.
    bool require(bool valid, const std::string& message);
    bool also(bool valid, const std::string& message);
    bool passed() const { return passed_; }

private:
    bool passed_ = true;
};

// The conversion of a field text that passed its integer test. A whole number written
// with a decimal point or an exponent passes the integer test and fails
// here with ConversionError; a value outside -32768..32767 is a range error.
int int16Value(std::string_view text);
// The 16-bit range test of a count or lag formed from field values.
int checkedInt16(long long value);

// Selected entries 0 and 1, looked up with lookUpSeries; a failure gives
// nullopt with its message shown.
struct SeriesPair {
    PickedVariable first;
    PickedVariable second;
};
std::optional<SeriesPair> lookUpSeriesPair(Workbench& bench, const std::vector<std::string>& selected);
// Whether the two series hold as many data points; otherwise shows
// "Number Of Data Points Does Not Match".
bool dataPointsMatch(const PickedVariable& a, const PickedVariable& b);

// The two series of the model-against-real dialogs: Selected entry 0 the
// model, entry 1 the real series, the pair lookup followed by the length
// check; any failure gives nullopt with its message shown.
struct ModelAndReal {
    PickedVariable model;
    PickedVariable real;
};
std::optional<ModelAndReal> lookUpModelAndReal(Workbench& bench, const std::vector<std::string>& selected);

// The column check and the conversion in one pass over the cells: the picked
// column's data points, or nullopt where the check fails (it has reported).
std::optional<std::vector<long double>> checkedColumnValues(const PickedVariable& variable);
// The same for each variable in turn, stopping at the first failure.
std::optional<std::vector<std::vector<long double>>> checkedColumnValues(const std::vector<PickedVariable>& picked);
// The values, of those given for the picked variables, of the column that
// variable names; it must be one of them (a series lookup's column is one of
// the walk's).
const std::vector<long double>& valuesOf(const std::vector<PickedVariable>& picked,
                                         const std::vector<std::vector<long double>>& values,
                                         const PickedVariable& variable);

// The messages of the dt and Initial Time fields (trend regression, Plot Graph).
inline constexpr const char* kDtMessage = "dt Is Not A Valid Real Value";
inline constexpr const char* kInitialTimeMessage = "Initial Time Is Not A Valid Real Value";

// Standard report lines, each one append.
std::string labelLine(const PickedVariable& variable);      // "Data Label:" TAB name
std::string bareLabelLine(const PickedVariable& variable);  // "Data Label" TAB name
std::string locationLine(const PickedVariable& variable);   // "Location:" TAB TAB "WorkSheet " n " Column:" title
// " ", the title, " ".
void appendHeading(ReportSink& sink, std::string_view title);
// The label line and the location line.
void appendVariableLines(ReportSink& sink, const PickedVariable& variable);

inline constexpr char TAB = '\t';
inline constexpr char QUOTE = '"';

// A variable whose autocovariance c(0) is 0 has no autocorrelations: shows
// key + " Has No Variance" and returns false.
bool requireVariance(double c0, const std::string& key);
