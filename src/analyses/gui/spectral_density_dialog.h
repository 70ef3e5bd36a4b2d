#pragma once

#include "common/gui/analysis_dialog.h"

// "Spectral Density Function": one variable, no fields. While Selected
// holds its entry, ">>" and the Available list are disabled.
class SpectralDensityDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit SpectralDensityDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
