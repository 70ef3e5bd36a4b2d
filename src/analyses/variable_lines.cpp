/*
 * Appends two report lines that identify a worksheet column, taking its label from row 1 and its
 * title from row 0.
 */
#include "analyses/variable_lines.h"

#include "results/report_sink.h"
#include "worksheet/grid_store.h"

void appendVariableLines(ReportSink& report, const GridStore& grid, int worksheetNumber, std::size_t column)
{
    report.appendLine("Data Label:\t" + std::string(grid.cell(column, 1)));
    report.appendLine("Location:\t\tWorkSheet " + std::to_string(worksheetNumber) + " Column:" +
                      std::string(grid.cell(column, 0)));
}
