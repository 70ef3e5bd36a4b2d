/*
 * Gathers the method, period and dt for runTrendInAmplitude. The two edits travel as text, so this
 * dialog converts neither of them; the radio group is turned into an enum value.
 */
#include "analyses/gui/trend_in_amplitude_dialog.h"

#include <QButtonGroup>
#include <QLineEdit>

#include "analyses/amplitude_common.h"
#include "analyses/trend_in_amplitude.h"

TrendInAmplitudeDialog::TrendInAmplitudeDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TAmpTrend"), bench, parent)
{
    method_ = addRadioGroup("RadioGroup1", "Method",
                            {"&1st  Method (asymmetric)", "&2nd Method (symmetric)", "&3rd  Method (amp. regression)"},
                            0, {25, 160, 212, 85});
    period_ = addEdit("Label3", "Period:", "Edit1", "0", {245, 168, 42, 16}, {290, 165, 60, 21});
    addSpinButton("SpinButton1", period_, periodSpin(), {352, 165, 16, 21});
    dt_ = addEdit("Label4", "dt:", "Edit2", "1", {245, 203, 42, 16}, {290, 200, 60, 21});
    addSpinButton("SpinButton2", dt_, trendDtSpin(), {352, 200, 16, 21});
    placeOkCancel({385, 165});
    setClientSize(470, 262);
}

void TrendInAmplitudeDialog::runAnalysis()
{
    TrendInAmplitudeInput input;
    input.dtText = textOf(dt_);
    input.periodText = textOf(period_);
    // Button ids must match the values of TrendMethod, so a change in the order of either needs
    // the other changed too; checkedId() is -1 with no button checked.
    input.method = static_cast<TrendMethod>(method_->checkedId());
    input.selected = selectedKeys();
    runTrendInAmplitude(analysisRun(), input);
}
