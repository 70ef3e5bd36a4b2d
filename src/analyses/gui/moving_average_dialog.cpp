/*
 * Adds the number of terms to the picker and passes its text, unparsed, with the selected keys to
 * runMovingAverage.
 */
#include "analyses/gui/moving_average_dialog.h"

#include <QLineEdit>

#include "analyses/gui/output_sheet_refresh.h"
#include "analyses/moving_average.h"

MovingAverageDialog::MovingAverageDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TMovingAverage"), bench, parent)
{
    terms_ = addEdit("Label4", "Terms in Moving Average", "Edit2", "1", {25, 178, 150, 16}, {180, 175, 60, 21});
    addSpinButton("SpinButton2", terms_, termsSpin(), {242, 175, 16, 21});
    placeOkCancel({290, 195});
    setClientSize(393, 272);
    move(0, 128);
}

void MovingAverageDialog::runAnalysis()
{
    // Lives until the run ends or throws; its destructor then refreshes the sheets the run added.
    const OutputSheetRefresh refresh;
    runMovingAverage(analysisRun(), {textOf(terms_), selectedKeys()});
}
