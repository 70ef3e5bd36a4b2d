#include "analyses/gui/percent_error_in_moments_dialog.h"

#include "analyses/gui/qt_workbench.h"
#include "analyses/percent_error_in_moments.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"

PercentErrorInMomentsDialog::PercentErrorInMomentsDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TPEInMom"), bench, parent)
{
}

void PercentErrorInMomentsDialog::runAnalysis() { runPercentErrorInMoments(analysisRun(), selectedKeys()); }

PercentErrorInMomentsDialog* createPercentErrorInMomentsDialog()
{
    auto* dialog = new PercentErrorInMomentsDialog(programWorkbench(), &mainFrame());
    dialog->show();
    dialog->activateWindow();
    return dialog;
}
