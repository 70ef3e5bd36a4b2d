#pragma once

#include "analyses/gui/lag_dialog.h"

// "Partial AutoCorrelation": any number of variables, lags of 1 and above.
class PartialAutocorrelationDialog : public LagDialog {
    Q_OBJECT
public:
    explicit PartialAutocorrelationDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
