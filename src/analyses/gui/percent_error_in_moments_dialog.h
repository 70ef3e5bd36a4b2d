#pragma once

#include "common/gui/analysis_dialog.h"

// "Percent Error In Moments": the two-series picker and nothing else. No
// menu item opens it; the multistep test makes it at its step 4.
class PercentErrorInMomentsDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit PercentErrorInMomentsDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;
};

// Makes a new dialog on the program's workbench, owned by the frame, shows
// and activates it. The newest one is the one a caller pre-fills.
PercentErrorInMomentsDialog* createPercentErrorInMomentsDialog();
