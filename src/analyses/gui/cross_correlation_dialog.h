#pragma once

#include "analyses/gui/lag_dialog.h"

// "CrossCorrelation": two series, lags of either sign. OK itself does not
// close the dialog; the new chart window takes the activation as it opens,
// and the dialog closes by its deactivation rule.
class CrossCorrelationDialog : public LagDialog {
    Q_OBJECT
public:
    explicit CrossCorrelationDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
