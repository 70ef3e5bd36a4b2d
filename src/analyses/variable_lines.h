#pragma once

#include <cstddef>
#include <string>

class GridStore;
class ReportSink;

// "Data Label:" TAB name, then "Location:" TAB TAB "WorkSheet " number " Column:" title.
void appendVariableLines(ReportSink& report, const GridStore& grid, int worksheetNumber, std::size_t column);
