/*
 * Sets up the lag dialog for the autocorrelation test, refusing negative lags, and hands its raw
 * field texts to runAutocorrelationTest.
 */
#include "analyses/gui/autocorrelation_test_dialog.h"

#include "analyses/autocorrelation_test.h"

AutocorrelationTestDialog::AutocorrelationTestDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TACTest"), LagSign::NotNegative, FromLagTab::Skipped, bench, parent)
{
}

void AutocorrelationTestDialog::runAnalysis()
{
    runAutocorrelationTest(analysisRun(), {fromLagText(), toLagText(), selectedKeys()});
}
