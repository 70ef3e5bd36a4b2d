/*
 * Sets up the lag dialog for autocorrelation, accepting lags of either sign, and hands its raw
 * field texts to runAutocorrelation.
 */
#include "analyses/gui/autocorrelation_dialog.h"

#include "analyses/autocorrelation.h"

AutocorrelationDialog::AutocorrelationDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TAutocorrelation"), LagSign::Any, FromLagTab::Skipped, bench, parent)
{
}

void AutocorrelationDialog::runAnalysis()
{
    runAutocorrelation(analysisRun(), {fromLagText(), toLagText(), selectedKeys()});
}
