/*
 * Stores the two selected keys in the shared multistep state, closes the picker and opens a
 * stepper, which starts at step 0 and pre-fills its dialogs from them.
 */
#include "analyses/gui/multistep_picker_dialog.h"

#include "analyses/gui/multistep_stepper.h"
#include "analyses/multistep_state.h"

MultiStepPickerDialog::MultiStepPickerDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TMSVTest"), bench, parent)
{
    placeOkCancel({270, 100});
    setClientSize(390, 194);
}

void MultiStepPickerDialog::runAnalysis()
{
    const std::vector<std::string> keys = selectedKeys();
    multiStepState().MultiStepVariable1 = keys.at(0);
    multiStepState().MultiStepVariable2 = keys.at(1);
    closeDialog();
    openMultiStepStepper();
}
