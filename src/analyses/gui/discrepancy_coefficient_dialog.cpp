/*
 * Passes the keys picked in the dialog straight to runDiscrepancyCoefficient, as the base picker
 * supplies all the input.
 */
#include "analyses/gui/discrepancy_coefficient_dialog.h"

#include "analyses/discrepancy_coefficient.h"

DiscrepancyCoefficientDialog::DiscrepancyCoefficientDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TDiscCo"), bench, parent)
{
}

void DiscrepancyCoefficientDialog::runAnalysis() { runDiscrepancyCoefficient(analysisRun(), selectedKeys()); }
