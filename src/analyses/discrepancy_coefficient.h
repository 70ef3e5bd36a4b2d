#pragma once

#include <string>
#include <vector>

class Workbench;

// The discrepancy dialog's OK over its Selected list (entry 0 the model
// series, entry 1 the real series). Returns true when the report was written
// (the dialog then closes and the Results Sheet comes to the front); false
// when a message or a failed column check stopped it with nothing appended.
bool runDiscrepancyCoefficient(const std::vector<std::string>& selected, Workbench& workbench);
