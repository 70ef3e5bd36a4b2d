/*
 * Takes lags from 1 up, with Down comparing the real value by LagDialog's default, and hands both
 * lag texts and the selected keys to the run.
 */
#include "analyses/gui/partial_autocorrelation_test_dialog.h"

#include "analyses/partial_autocorrelation_test.h"

PartialAutocorrelationTestDialog::PartialAutocorrelationTestDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TPACTest"), LagSign::Positive, FromLagTab::Skipped, bench, parent)
{
}

void PartialAutocorrelationTestDialog::runAnalysis()
{
    runPartialAutocorrelationTest(analysisRun(), {fromLagText(), toLagText(), selectedKeys()});
}
