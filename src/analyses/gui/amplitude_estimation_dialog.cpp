/*
 * Builds the amplitude estimation dialog and, when run, copies its widgets into an input structure
 * for runAmplitudeEstimation. The dt and period go over as text, without being converted here.
 */
#include "analyses/gui/amplitude_estimation_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

#include "analyses/amplitude_common.h"
#include "analyses/amplitude_estimation.h"
#include "analyses/gui/output_sheet_refresh.h"
#include "analyses/trend_regression.h"

AmplitudeEstimationDialog::AmplitudeEstimationDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TAmpEst"), bench, parent)
{
    // runAnalysis casts the checked id straight to AmplitudeModel, so the order of these buttons
    // and the enumerators must stay in step.
    model_ = addRadioGroup("RadioGroup1", "Model", {"&Trigonometric", "&Winter's", "&Constant-Method"}, 0,
                           {25, 160, 140, 85});
    period_ = addEdit("Label3", "Period:", "Edit1", "0", {180, 168, 50, 16}, {235, 165, 60, 21});
    period_->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    addSpinButton("SpinButton1", period_, periodSpin(), {297, 165, 16, 21});
    dt_ = addEdit("Label4", "dt:", "Edit2", "1", {180, 203, 50, 16}, {235, 200, 60, 21});
    addSpinButton("SpinButton2", dt_, dtSpin(), {297, 200, 16, 21});
    removePeriod_ =
        addCheckBox("CheckBox1", "Remove period : only for TRIGONOMETRIC MODEL", false, {25, 252, 300, 20});
    placeOkCancel({325, 165});
    setClientSize(413, 278);
}

void AmplitudeEstimationDialog::runAnalysis()
{
    AmplitudeEstimationInput input;
    input.dtText = textOf(dt_);
    input.periodText = textOf(period_);
    input.model = static_cast<AmplitudeModel>(model_->checkedId());
    input.removePeriod = removePeriod_->isChecked();
    input.selected = selectedKeys();
    // Has to be a named local: it then lives until the analysis has returned or thrown, whereas an
    // unnamed temporary would be destroyed before the analysis starts.
    const OutputSheetRefresh refresh;
    runAmplitudeEstimation(analysisRun(), input);
}
