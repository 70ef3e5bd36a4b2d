#pragma once

#include "common/gui/analysis_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// "Amplitude Estimation": the picker with the Model radio group, the Period
// and dt with their spin buttons, and the period removal check box.
class AmplitudeEstimationDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit AmplitudeEstimationDialog(Workbench& bench, QWidget* parent = nullptr);

    QButtonGroup* modelGroup() const { return model_; }
    QLineEdit* periodEdit() const { return period_; }
    QLineEdit* dtEdit() const { return dt_; }
    QCheckBox* removePeriodBox() const { return removePeriod_; }

protected:
    void runAnalysis() override;

private:
    QButtonGroup* model_;
    QLineEdit* period_;
    QLineEdit* dt_;
    QCheckBox* removePeriod_;
};
