#include "analyses/gui/cross_correlation_dialog.h"

#include "analyses/cross_correlation.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"

CrossCorrelationDialog::CrossCorrelationDialog(Workbench& bench, QWidget* parent)
    : LagDialog(pickerVariant("TCrossCorrelation"), LagSign::Any, FromLagTab::Included, bench, parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void CrossCorrelationDialog::runAnalysis()
{
    // The chart window is the frame's active child now; activating the frame
    // takes the activation from this dialog, which then closes by its rule.
    if (runCrossCorrelation(analysisRun(), {fromLagText(), toLagText(), selectedKeys()}))
        mainFrame().activateWindow();
}
