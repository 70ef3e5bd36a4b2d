/*
 * Adds the smoothing constant to the picker and hands its text, unparsed, with the selected keys
 * to runExponentialSmoothing.
 */
#include "analyses/gui/exponential_smoothing_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "analyses/exponential_smoothing.h"
#include "analyses/gui/output_sheet_refresh.h"

ExponentialSmoothingDialog::ExponentialSmoothingDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("Texponentialsmoothing"), bench, parent)
{
    formula_ = addLabel("Label3", "Y(t) = a * X(t) + (1-a) * Y(t-1)", {25, 160, 220, 16});
    addLabel("Label5", "Y(t): smoothed level", {25, 180, 220, 16});
    addLabel("Label6", "X(t): observed value", {25, 198, 220, 16});
    constant_ = addEdit("Label4", "Smoothing Constant (a)", "Edit2", "0.1", {25, 228, 140, 16}, {170, 225, 60, 21});
    addSpinButton("SpinButton2", constant_, constantSpin(), {232, 225, 16, 21});
    placeOkCancel({310, 170});
    setClientSize(435, 300);
    move(561, 121);
}

// Its size is the outer one, frame included: the client area gives up what
// the frame takes once the frame is known.
void ExponentialSmoothingDialog::showEvent(QShowEvent* event)
{
    AnalysisDialog::showEvent(event);
    if (framed_)
        return;
    // Set once, since trimming at every show would shrink the window by its frame again.
    framed_ = true;
    // If the frame adds 16 by 39, a 435 by 300 client becomes 419 by 261 and the outer size 435 by
    // 300.
    resize(size() - (frameGeometry().size() - size()));
}

void ExponentialSmoothingDialog::runAnalysis()
{
    // Must be alive before the run, as it counts the sheets open so far.
    const OutputSheetRefresh refresh;
    runExponentialSmoothing(analysisRun(), {textOf(constant_), selectedKeys()});
}
