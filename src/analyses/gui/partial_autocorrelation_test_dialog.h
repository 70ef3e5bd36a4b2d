#pragma once

#include "analyses/gui/lag_dialog.h"

// "Partial AutoCorrelation Test": two series, lags of 1 and above.
class PartialAutocorrelationTestDialog : public LagDialog {
    Q_OBJECT
public:
    explicit PartialAutocorrelationTestDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
