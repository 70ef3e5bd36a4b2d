#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// The discrepancy dialog's OK over its Selected list (entry 0 the model
// series, entry 1 the real series): the report block, then the dialog closes
// and the Results Sheet comes to the front. A message or a failed column
// check stops it with nothing appended; so do a constant series and two
// identical series, for which the coefficients are undefined.
void runDiscrepancyCoefficient(const AnalysisRun& run, const std::vector<std::string>& selected);
