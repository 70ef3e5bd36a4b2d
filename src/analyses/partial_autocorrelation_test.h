#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the partial autocorrelation test dialog holds when OK is pressed.
struct PartialAutocorrelationTestInput {
    std::string fromLag = "1";
    std::string toLag = "30";
    std::vector<std::string> selected;  // two keys: series 1, series 2
};

// The test's OK. Returns false when a field, a column check, the series
// lookup, unequal lengths or a series without variance stopped it (nothing
// appended, no chart; the dialog stays open). Otherwise reports and draws
// the lags lo .. min(hi, N - 1) (r(N) has no pairs, so lag N carries
// nothing), closes the dialog, brings the Results Sheet and then the chart
// to the front and returns true. A lag that does not convert abandons the
// command (CommandError) before the chart opens; a zero divisor of the
// recursion abandons it after the lines before it.
bool runPartialAutocorrelationTest(const AnalysisRun& run, const PartialAutocorrelationTestInput& input);
