#pragma once

#include "analyses/gui/lag_dialog.h"

// "AutoCorrelation": any number of variables, lags of either sign.
class AutocorrelationDialog : public LagDialog {
    Q_OBJECT
public:
    explicit AutocorrelationDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
