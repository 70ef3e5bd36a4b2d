/*
 * Hands the selected keys to runPercentErrorInMoments and offers a factory that the stepper calls.
 */
#include "analyses/gui/percent_error_in_moments_dialog.h"

#include "analyses/gui/analysis_commands.h"
#include "analyses/percent_error_in_moments.h"

PercentErrorInMomentsDialog::PercentErrorInMomentsDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TPEInMom"), bench, parent)
{
}

void PercentErrorInMomentsDialog::runAnalysis() { runPercentErrorInMoments(analysisRun(), selectedKeys()); }

PercentErrorInMomentsDialog* createPercentErrorInMomentsDialog()
{
    // The cast is unchecked: it relies on openDialog returning the dialog this factory makes.
    return static_cast<PercentErrorInMomentsDialog*>(openDialog(&makeDialog<PercentErrorInMomentsDialog>));
}
