#pragma once

#include "common/gui/analysis_dialog.h"

class QButtonGroup;
class QLineEdit;

// "Trend in Amplitude": the picker with the Method radio group and the
// Period and dt with their spin buttons; a sizeable window.
class TrendInAmplitudeDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit TrendInAmplitudeDialog(Workbench& bench, QWidget* parent = nullptr);

    QButtonGroup* methodGroup() const { return method_; }
    QLineEdit* periodEdit() const { return period_; }
    QLineEdit* dtEdit() const { return dt_; }

protected:
    void runAnalysis() override;

private:
    QButtonGroup* method_;
    QLineEdit* period_;
    QLineEdit* dt_;
};
