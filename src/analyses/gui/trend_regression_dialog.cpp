#include "analyses/gui/trend_regression_dialog.h"

#include <QButtonGroup>
#include <QLineEdit>

#include "analyses/trend_regression.h"
#include "app/gui/shell.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
WorksheetWindow* lastWorksheet()
{
    const std::vector<WorksheetWindow*> sheets = openWorksheets();
    return sheets.empty() ? nullptr : sheets.back();
}

// The analysis writes the output worksheet's cells behind its view; shows
// them once the run ends, also when a fit failed half-way.
class OutputSheetRefresh {
public:
    OutputSheetRefresh() : before_(lastWorksheet()) {}
    ~OutputSheetRefresh()
    {
        if (WorksheetWindow* output = lastWorksheet(); output && output != before_)
            output->gridChanged();
    }

private:
    WorksheetWindow* before_;
};
}  // namespace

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
    input.model = static_cast<TrendModel>(model_->checkedId());
    input.selected = selectedKeys();
    const OutputSheetRefresh refresh;
    runTrendRegression(analysisRun(), input);
}
