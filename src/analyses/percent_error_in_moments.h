#pragma once

#include <string>
#include <vector>

class Workbench;

// The percent-error dialog's OK over its Selected list (entry 0 the model
// series, entry 1 the real series). Returns true when the report was written
// (the dialog then closes and the Results Sheet comes to the front); false
// when a message or a failed column check stopped it with nothing appended.
// A series 2 of mean or variance 0 abandons the command with the arithmetic
// error once the lines before its error line are written.
bool runPercentErrorInMoments(const std::vector<std::string>& selected, Workbench& workbench);
