#pragma once

#include "common/gui/analysis_dialog.h"

// "MultiStep Validation Test": the two-series picker whose OK carries the
// two keys into a new stepper. It stays open when it loses the activation.
class MultiStepPickerDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit MultiStepPickerDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};
