/*
 * Gathers dt, the initial time and the trend model for runTrendRegression. Both times stay text
 * here, and the sheets the run adds are refreshed as runAnalysis returns or throws.
 */
#include "analyses/gui/trend_regression_dialog.h"

#include <QButtonGroup>
#include <QLineEdit>

#include "analyses/gui/output_sheet_refresh.h"
#include "analyses/trend_regression.h"

TrendRegressionDialog::TrendRegressionDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TRegression"), bench, parent)
{
    model_ = addRadioGroup("RadioGroup1", "Model", {"&Linear Trend", "&Quadratic Trend", "&Exponential Trend"}, 0,
                           {25, 165, 170, 100});
    dt_ = addEdit("Label3", "dt:", "Edit1", "1", {220, 178, 70, 16}, {300, 175, 60, 21});
    dt_->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    addSpinButton("SpinButton1", dt_, dtSpin(), {362, 175, 16, 21});
    initialTime_ = addEdit("Label4", "Initial Time:", "Edit2", "0", {220, 213, 75, 16}, {300, 210, 60, 21});
    addSpinButton("SpinButton2", initialTime_, initialTimeSpin(), {362, 210, 16, 21});
    placeOkCancel({300, 290});
    setClientSize(408, 369);
}

void TrendRegressionDialog::runAnalysis()
{
    TrendRegressionInput input;
    input.dtText = textOf(dt_);
    input.initialTimeText = textOf(initialTime_);
    // The cast needs the ids of the Model buttons to equal the TrendModel values: captions and
    // enum must change together.
    input.model = static_cast<TrendModel>(model_->checkedId());
    input.selected = selectedKeys();
    // Counts the open sheets, so it has to come before the run that adds more.
    const OutputSheetRefresh refresh;
    runTrendRegression(analysisRun(), input);
}
