#pragma once

#include "analyses/gui/lag_dialog.h"

// "AutoCorrelation Test": two series, lags of 0 and above.
class AutocorrelationTestDialog : public LagDialog {
    Q_OBJECT
public:
    explicit AutocorrelationTestDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
