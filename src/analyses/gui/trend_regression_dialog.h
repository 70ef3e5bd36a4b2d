#pragma once

#include "common/gui/analysis_dialog.h"

class QButtonGroup;
class QLineEdit;
class SpinButton;

// "Regression": the picker with the Model radio group, dt and the initial
// time with their spin buttons.
class TrendRegressionDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit TrendRegressionDialog(Workbench& bench, QWidget* parent = nullptr);

    QButtonGroup* modelGroup() const { return model_; }
    QLineEdit* dtEdit() const { return dt_; }
    QLineEdit* initialTimeEdit() const { return initialTime_; }

protected:
    void runAnalysis() override;

private:
    QButtonGroup* model_;
    QLineEdit* dt_;
    QLineEdit* initialTime_;
};
