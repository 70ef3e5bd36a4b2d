#pragma once

#include "common/gui/analysis_dialog.h"

class QLabel;
class QLineEdit;

// "Exponential Smoothing": the picker with the formula it computes, the
// smoothing constant and its spin button; sizeable.
class ExponentialSmoothingDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit ExponentialSmoothingDialog(Workbench& bench, QWidget* parent = nullptr);

    QLineEdit* constantEdit() const { return constant_; }
    QLabel* formulaLabel() const { return formula_; }

protected:
    void runAnalysis() override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* formula_;
    QLineEdit* constant_;
    bool framed_ = false;
};
