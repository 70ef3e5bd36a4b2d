#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// The percent-error dialog's OK over its Selected list (entry 0 the model
// series, entry 1 the real series): the report block, then the dialog closes
// and the Results Sheet comes to the front. A message or a failed column
// check stops it with nothing appended. A real series of mean or variance 0
// abandons the command with the arithmetic error once the lines before its
// error line are written.
void runPercentErrorInMoments(const AnalysisRun& run, const std::vector<std::string>& selected);
