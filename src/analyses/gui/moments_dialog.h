#pragma once

#include <array>

#include "common/gui/analysis_dialog.h"

class QCheckBox;

// "Moments": the picker with four moment check boxes under the Available list.
class MomentsDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit MomentsDialog(Workbench& bench, QWidget* parent = nullptr);

    QCheckBox* momentBox(int order) const { return boxes_[order - 1]; }

protected:
    void runAnalysis() override;

private:
    std::array<QCheckBox*, 4> boxes_{};
};
