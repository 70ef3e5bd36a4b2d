#pragma once

#include <string>
#include <vector>

// The help windows' texts, one entry per line.
// "Instructions For Graphical Inspections" (both instruction windows).
const std::vector<std::string>& instructionsText();
// "Important Usage Rules for Quorvel" (the Read Me window).
const std::vector<std::string>& usageRulesText();
