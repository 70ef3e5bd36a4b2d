#pragma once

#include "common/gui/analysis_dialog.h"

// "Dicsrepancy Coefficient": the two-series picker and nothing else.
class DiscrepancyCoefficientDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit DiscrepancyCoefficientDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
