#pragma once

#include "analyses/gui/lag_dialog.h"

// "CrossCorrelation": two series, lags of either sign. OK leaves the dialog
// open; it closes when the new chart window takes the activation.
class CrossCorrelationDialog : public LagDialog {
    Q_OBJECT
public:
    explicit CrossCorrelationDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
