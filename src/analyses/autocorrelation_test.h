#pragma once

#include <span>
#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the autocorrelation test dialog holds when OK is pressed.
struct AutocorrelationTestInput {
    std::string fromLag = "0";
    std::string toLag = "30";
    std::vector<std::string> selected;  // two keys: series 1, series 2
};

// The test's OK. Returns false when a field, a column check, the series
// lookup, unequal lengths or a series without variance stopped it (nothing
// appended, no chart; the dialog stays open). Otherwise reports and draws the
// lags, closes the dialog, brings the Results Sheet and then the chart to the
// front and returns true. A lag that does not convert abandons the command
// (CommandError) before the chart opens.
bool runAutocorrelationTest(const AnalysisRun& run, const AutocorrelationTestInput& input);

// Bartlett's variance of r(k) from the autocorrelations r(0) .. r(N) of one
// series: the sum over i = 1 .. N - k of (N - i) (r(|k - i|) + r(k + i) -
// 2 r(i) r(k))^2, divided by N (N + 2).
double autoCorrelationVariance(std::span<const long double> r, int k);
