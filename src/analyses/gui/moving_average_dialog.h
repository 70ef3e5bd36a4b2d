#pragma once

#include "common/gui/analysis_dialog.h"

class QLineEdit;

// "Moving Average": the picker with the number of terms and its spin button.
class MovingAverageDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit MovingAverageDialog(Workbench& bench, QWidget* parent = nullptr);

    QLineEdit* termsEdit() const { return terms_; }

protected:
    void runAnalysis() override;

private:
    QLineEdit* terms_;
};
