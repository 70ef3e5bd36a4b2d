/*
 * Starts From Lag at 1, outside the tab order, and passes both lag texts unconverted to the run;
 * Down tests a lag's integer conversion.
 */
#include "analyses/gui/partial_autocorrelation_dialog.h"

#include "analyses/partial_autocorrelation.h"

PartialAutocorrelationDialog::PartialAutocorrelationDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TPartialAutoCorrelation"), LagSign::Positive, FromLagTab::Skipped, bench, parent,
                LagDown::IntegerConversion)
{
}

void PartialAutocorrelationDialog::runAnalysis()
{
    runPartialAutocorrelation(analysisRun(), {fromLagText(), toLagText(), selectedKeys()});
}
